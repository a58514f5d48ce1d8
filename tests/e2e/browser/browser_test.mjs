// Opens the published example site in Debian's headless Chromium and walks
// it as a visitor would: the home frameset, a folder, a deeper folder, a file
// of that folder, then another file of the same folder from its toc2 page.
//
//   node browser_test.mjs WORKSPACE    (the folder holding index.htm, tLoom,
//                                       content and tnImages)
//
// Prints one line per check and exits non-zero when any check fails.
import {
  check, checks, frameNamed, reportChecks, walkInChromium,
} from './checks.mjs';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

if (process.argv.length !== 3) {
  console.error('usage: node browser_test.mjs WORKSPACE');
  process.exit(2);
}
const workspace = path.resolve(process.argv[2]);
const address = (relative) => pathToFileURL(path.join(workspace, relative)).href;

// --- checks ---

// expected: the address of each frame's page, relative to the workspace.
function checkFrames(page, where, expected) {
  for (const [name, relative] of Object.entries(expected)) {
    const actual = frameNamed(page, name).url();
    check(actual === address(relative), `${where}: the ${name} frame shows ${relative}`,
      `it shows ${actual}`);
  }
}

async function checkTocImages(page, where) {
  const images = await frameNamed(page, 'toc').evaluate(() =>
    Array.from(document.images, (image) => ({
      src: image.getAttribute('src'),
      loaded: image.complete && image.naturalWidth > 0,
    })));
  const broken = images.filter((image) => !image.loaded).map((image) => image.src);
  check(images.length > 0 && broken.length === 0,
    `${where}: all ${images.length} images of the table of contents load`,
    images.length === 0 ? 'the table of contents shows no image' : `not loaded: ${broken.join(', ')}`);
}

// The frames of the window and the pictures of its table of contents.
async function checkView(page, where, expected) {
  checkFrames(page, where, expected);
  await checkTocImages(page, where);
}

// Clicks the row titled title in the toc frame; the row loads a new frameset
// into the whole window.
async function openRow(page, title, framesetPage) {
  checks.step = `opening the row "${title}" of ${frameNamed(page, 'toc').url()}`;
  const row = frameNamed(page, 'toc').getByRole('link', { name: title, exact: true });
  await Promise.all([page.waitForURL(address(framesetPage)), row.click()]);
}

// --- every address in every published page leads to a file ---

function publishedPages() {
  const pages = ['index.htm'];
  const walk = (relative) => {
    for (const entry of readdirSync(path.join(workspace, relative), { withFileTypes: true })) {
      const child = path.join(relative, entry.name);
      if (entry.isDirectory()) walk(child);
      else if (entry.name.endsWith('.htm')) pages.push(child);
    }
  };
  walk('tLoom');
  return pages;
}

function checkPublishedAddresses() {
  const pages = publishedPages();
  const missing = new Set();
  for (const page of pages) {
    const text = readFileSync(path.join(workspace, page), 'latin1');
    for (const [, target] of text.matchAll(/\b(?:src|href)\s*=\s*"([^"]*)"/gi)) {
      if (/^[a-z]+:/i.test(target)) continue; // the product's and browser vendors' sites
      if (!existsSync(path.join(workspace, path.dirname(page), target))) {
        missing.add(`${page} -> ${target}`);
      }
    }
  }
  check(pages.length > 1 && missing.size === 0,
    `every page and image address in the ${pages.length} published pages leads to a file`,
    [...missing].slice(0, 10).join('\n      '));
}

// --- the walk through the site ---

async function walkTheSite(page) {
  checks.step = 'opening index.htm';
  await page.goto(address('index.htm'));
  // The home node is the first exposed folder of the content folder; its
  // frameset shows the home table of contents and the root's banner.
  await checkView(page, 'home', {
    toc: 'tLoom/toc1.htm',
    banner: 'content/tnBanner.htm',
    content: 'content/1_The_club/tnFolder.htm',
  });

  await openRow(page, '2 Rowing', 'tLoom/2_Rowing/dir.htm');
  await checkView(page, 'folder "2 Rowing"', {
    toc: 'tLoom/2_Rowing/toc1.htm',
    banner: 'content/tnBanner.htm',
    content: 'content/2_Rowing/tnFolder.htm',
  });

  await openRow(page, '3 Racing', 'tLoom/2_Rowing/3_Racing/dir.htm');
  await checkView(page, 'folder "3 Racing"', {
    toc: 'tLoom/2_Rowing/3_Racing/toc1.htm',
    banner: 'content/2_Rowing/tnBanner.htm',
    content: 'content/2_Rowing/3_Racing/tnFolder.htm',
  });

  await openRow(page, '1 Regatta calendar', 'tLoom/2_Rowing/3_Racing/1_Regatta_calendar_htm.htm');
  await checkView(page, 'file "1 Regatta calendar"', {
    toc: 'tLoom/2_Rowing/3_Racing/toc2.htm',
    banner: 'content/2_Rowing/3_Racing/tnBanner.htm',
    content: 'content/2_Rowing/3_Racing/1_Regatta_calendar.htm',
  });

  // On a toc2 page the folder's own files load into the content frame only:
  // the frameset, the table of contents and the banner stay as they are.
  const frameset = page.url();
  const toc = frameNamed(page, 'toc');
  checks.step = `following the row "2 Results" of ${toc.url()}`;
  await toc.evaluate(() => { window.tessarineStays = true; });
  const row = toc.getByRole('link', { name: '2 Results', exact: true });
  await Promise.all([
    frameNamed(page, 'content').waitForURL(address('content/2_Rowing/3_Racing/2_Results.htm')),
    row.click(),
  ]);
  check(page.url() === frameset, 'toc2 file row: the frameset stays', `it became ${page.url()}`);
  checkFrames(page, 'toc2 file row "2 Results"', {
    toc: 'tLoom/2_Rowing/3_Racing/toc2.htm',
    banner: 'content/2_Rowing/3_Racing/tnBanner.htm',
    content: 'content/2_Rowing/3_Racing/2_Results.htm',
  });
  check(await frameNamed(page, 'toc').evaluate(() => window.tessarineStays === true),
    'toc2 file row: the table of contents was not reloaded');

  // A folder three levels down, reached from the rows of the open tree.
  await openRow(page, '1 The club', 'tLoom/1_The_club/dir.htm');
  await openRow(page, '3 Boathouse', 'tLoom/1_The_club/3_Boathouse/dir.htm');
  await openRow(page, '3 Boat fleet', 'tLoom/1_The_club/3_Boathouse/3_Boat_fleet/dir.htm');
  await checkView(page, 'folder "3 Boat fleet"', {
    toc: 'tLoom/1_The_club/3_Boathouse/3_Boat_fleet/toc1.htm',
    banner: 'content/1_The_club/3_Boathouse/tnBanner.htm',
    content: 'content/1_The_club/3_Boathouse/3_Boat_fleet/tnFolder.htm',
  });
}

async function main() {
  checkPublishedAddresses();
  await walkInChromium('the walk through the site went to its end', walkTheSite);
  reportChecks();
}

await main();
