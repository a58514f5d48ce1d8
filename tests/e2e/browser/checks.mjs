// What the browser tests share: Debian's Chromium started headless, and the
// record of their checks, printed one line each.
import { chromium } from 'playwright-core';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const CHROMIUM = '/usr/bin/chromium';
const CHROMIUM_ARGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update',
  '--disable-sync'];
const STEP_TIMEOUT_MS = 15000;

// The frame of that name in a frameset page; a missing one fails the step.
export function frameNamed(page, name) {
  const frame = page.frame({ name });
  if (!frame) throw new Error(`the page ${page.url()} has no frame named "${name}"`);
  return frame;
}

// step: what the test is doing, for the message of a step that fails.
export const checks = { passed: 0, failures: [], step: 'starting Chromium' };

export function check(ok, what, detail = '') {
  if (ok) {
    checks.passed += 1;
    console.log(`ok    ${what}`);
  } else {
    checks.failures.push(what);
    console.log(`FAIL  ${what}${detail ? `\n      ${detail}` : ''}`);
  }
}

// Prints the count and sets the exit code.
export function reportChecks() {
  console.log(`${checks.passed} checks passed, ${checks.failures.length} failed`);
  process.exitCode = checks.failures.length === 0 ? 0 : 1;
}

// Runs walk on a new tab of headless Chromium. A step that cannot be taken
// ends the walk as one failed check, named ended: the rest depends on it.
export async function walkInChromium(ended, walk) {
  const browser = await chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_ARGS });
  try {
    const tab = await browser.newPage({ viewport: { width: 1000, height: 700 } });
    tab.setDefaultTimeout(STEP_TIMEOUT_MS);
    await walk(tab);
  } catch (error) {
    check(false, ended, `stopped while ${checks.step}: ${error.message.split('\n')[0]}`);
  } finally {
    await browser.close();
  }
}

// --- a published site, frameset by frameset ---

// Whether a file: address, as the browser resolved it, names a file of the
// workspace: nothing cut off into a query or fragment. Like the browser, only
// a "%" before two hex digits is an escape ("50%.htm" keeps its "%").
export function leadsToFile(href) {
  let url;
  try {
    url = new URL(href);
  } catch {
    return false; // what a javascript: frame reports, for one
  }
  const bytes = url.pathname.replace(/%([0-9A-Fa-f]{2})/g,
    (escape, hex) => String.fromCharCode(parseInt(hex, 16)));
  return url.protocol === 'file:' && url.search === '' && url.hash === '' &&
    existsSync(Buffer.from(bytes, 'latin1'));
}

// The home frameset and every frameset page of tLoom, relative to the
// workspace that holds them.
export function framesetPages(workspace, home = 'index.htm') {
  const pages = [home];
  const walk = (relative) => {
    for (const entry of readdirSync(path.join(workspace, relative), { withFileTypes: true })) {
      const child = path.join(relative, entry.name);
      if (entry.isDirectory()) walk(child);
      else if (readFileSync(path.join(workspace, child), 'latin1').includes('<FRAMESET')) {
        pages.push(child);
      }
    }
  };
  walk('tLoom');
  return pages;
}

// Every frame shows its file; every link and picture of the table of
// contents leads to its file, and every picture is drawn.
export async function checkFrameset(page, workspace, relative) {
  checks.step = `opening ${relative}`;
  await page.goto(pathToFileURL(path.join(workspace, relative)).href, { waitUntil: 'load' });
  const frames = page.frames().filter((frame) => frame !== page.mainFrame());
  const lost = frames.map((frame) => frame.url()).filter((url) => !leadsToFile(url));
  check(frames.length >= 2 && lost.length === 0, `${relative}: every frame shows its file`,
    `${frames.length} frames; not files: ${lost.join(', ')}`);
  const toc = frameNamed(page, 'toc');
  const { targets, undrawn, pictures } = await toc.evaluate(() => ({
    targets: [
      ...Array.from(document.links, (link) => link.href),
      ...Array.from(document.images, (image) => image.src),
    ],
    undrawn: Array.from(document.images).filter((image) =>
      !image.complete || image.naturalWidth === 0).map((image) => image.src),
    pictures: document.images.length,
  }));
  const broken = targets.filter((href) => href.startsWith('file:') && !leadsToFile(href));
  check(broken.length === 0, `${relative}: every link and picture of the toc leads to its file`,
    broken.join('\n      '));
  check(pictures > 0 && undrawn.length === 0,
    `${relative}: all ${pictures} pictures of the toc are drawn`, undrawn.join('\n      '));
}
