// Debian's Chromium, driven by puppeteer-core: no browser download.
import puppeteer from 'puppeteer-core';

export async function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--mute-audio'],
  });
}

// A page at the given viewport, its console errors collected; the clock set as the headless runner's is.
// `beforeLoad` runs in the page before its own scripts (a benchmark's recorders).
export async function openPage(browser, url, viewport = {width: 1024, height: 800}, beforeLoad = undefined) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', error => page.errors.push(String(error)));
  page.on('console', message => { if (message.type() === 'error') page.errors.push(message.text()); });
  await page.setViewport(viewport);
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url.startsWith('http') ? `${url}?clock=12:00:00.00` : url, {waitUntil: 'load'});
  return page;
}
