# The web page (emcmake, see scripts/web-build.sh): the program over the web backend, linked with ASYNCIFY
# so that its blocking waits become waits of the page, and the page's static files beside it in site/.
set(WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site)

add_library(askalot_backend_web STATIC
  src/backends/web/web_audio.cpp
  src/backends/web/web_canvas.cpp
  src/backends/web/web_layout.cpp
  src/backends/web/web_platform.cpp
  src/backends/web/web_sleep.cpp)
target_link_libraries(askalot_backend_web PUBLIC askalot_web_keys)

add_executable(askalot-web src/web/main.cpp)
askalot_layer_folders(askalot-web web)
target_link_libraries(askalot-web PRIVATE askalot_backend_web askalot_program)
set_target_properties(askalot-web PROPERTIES OUTPUT_NAME askalot SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE_DIR})
target_link_options(askalot-web PRIVATE
  -fexceptions
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE
  -sEXPORT_NAME=createAskalot
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH
  -sEXPORTED_FUNCTIONS=_main,_malloc,_askalot_render_audio,_askalot_picture_rect
  -sINCOMING_MODULE_JS_API=canvas,instantiateWasm,onRuntimeInitialized,print,printErr,locateFile)

# The page, its script and the icon drawn by the native build.
set(WEB_PAGE_FILES index.html askalot-page.js)
set(WEB_PAGE_OUTPUTS "")
foreach(file ${WEB_PAGE_FILES})
  add_custom_command(
    OUTPUT ${WEB_SITE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${WEB_SITE_DIR}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${file})
  list(APPEND WEB_PAGE_OUTPUTS ${WEB_SITE_DIR}/${file})
endforeach()
add_custom_command(
  OUTPUT ${WEB_SITE_DIR}/askalot-32.png ${WEB_SITE_DIR}/askalot-256.png
  COMMAND ${CMAKE_COMMAND} -E copy ${ASKALOT_NATIVE_BUILD}/icons/askalot-32.png ${WEB_SITE_DIR}/askalot-32.png
  COMMAND ${CMAKE_COMMAND} -E copy ${ASKALOT_NATIVE_BUILD}/icons/askalot-256.png ${WEB_SITE_DIR}/askalot-256.png
  DEPENDS ${ASKALOT_NATIVE_BUILD}/icons/askalot-32.png)
add_custom_target(askalot_web_page ALL DEPENDS ${WEB_PAGE_OUTPUTS} ${WEB_SITE_DIR}/askalot-32.png)
