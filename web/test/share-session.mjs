// What the sharing tests share: a server for the site, a browser, pages in fresh browser contexts, and
// links made from a quiz's bytes as the page makes them.
import zlib from 'node:zlib';

import {launch} from './browser.mjs';
import {siteDir} from './fixture.mjs';
import {serve} from './server.mjs';

// The server (with a reference folder under /reference/) and the browser, closed by `close`.
export async function setUpSharing(referenceDir) {
  const server = await serve(siteDir, referenceDir);
  const browser = await launch();
  return {
    url: server.url,
    // A page of its own browser context (nothing shared with another page: no storage, no clipboard), at
    // the headless runner's clock; the clock goes in the query, before the fragment.
    async openInFreshContext(link) {
      const context = await browser.createBrowserContext();
      await context.overridePermissions(server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      const page = await context.newPage();
      page.errors = [];
      page.on('pageerror', error => page.errors.push(String(error)));
      page.on('console', message => { if (message.type() === 'error') page.errors.push(message.text()); });
      await page.setViewport({width: 1024, height: 800});
      const url = new URL(link);
      url.search = '?clock=12:00:00.00';
      await page.goto(url.href, {waitUntil: 'load'});
      return {page, context};
    },
    linkOfBytes(bytes) {
      return `${server.url}#quiz=${zlib.deflateRawSync(Buffer.from(bytes)).toString('base64url')}`;
    },
    close: async () => { await browser.close(); server.close(); },
  };
}

// The bytes of a link: the form, then texts with their lengths and answers as bytes 1 to 3.
export function quizBytes(...parts) {
  const bytes = [1];
  for (const part of parts) {
    if (typeof part === 'number') bytes.push(part);
    else bytes.push(part.length, ...Buffer.from(part, 'latin1'));
  }
  return bytes;
}

// Every checkpoint's event and the hash of its picture, as the page recorded them.
export function pictures(page) {
  return page.evaluate(() => Promise.all(askalot.checkpoints.map(async c => `${c.event} ${await c.picture}`)));
}
