# Writes the page's service worker from its template (cmake -P): the site's files to keep, and a version made
# of their contents, so that any change to the site is a new worker.
#   -DTEMPLATE=web/service-worker.js -DOUTPUT=site/service-worker.js -DSITE_DIR=site -DFILES=a,b,c
string(REPLACE "," ";" files "${FILES}")
set(contents "")
set(urls "")
foreach(file ${files})
  file(SHA256 ${SITE_DIR}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
  # The page itself is kept under the folder's address, which is how it is opened.
  if(file STREQUAL "index.html")
    set(file "./")
  endif()
  list(APPEND urls "'${file}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
list(JOIN urls ", " SITE_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
