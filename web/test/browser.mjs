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
export async function openPage(browser, url, viewport = {width: 1024, height: 800}) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', error => page.errors.push(String(error)));
  page.on('console', message => { if (message.type() === 'error') page.errors.push(message.text()); });
  await page.setViewport(viewport);
  await page.goto(`${url}?clock=12:00:00.00`, {waitUntil: 'load'});
  return page;
}
