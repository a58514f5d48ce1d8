// A new user's first site, published by an installed program: a folder of
// the user's own pages (an index.html, folders, a stylesheet, no image set,
// no project file) outside the source tree, published with
// `tessarine -b --yes`, then opened in Debian's headless Chromium. The home
// frameset must open index.html, and in every frameset every frame and link
// must lead to its file and every picture of the tree must be drawn.
//
//   node installed_site_test.mjs PATH-TO-INSTALLED-TESSARINE SCRATCH-FOLDER
//
// Prints one line per check and exits non-zero when any check fails.
import {
  check, checkFrameset, checks, frameNamed, framesetPages, reportChecks, walkInChromium,
} from './checks.mjs';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

// The user's pages, relative to the content folder: a manual with its
// chapters in folders, as documentation tools leave it.
const PAGES = {
  'index.html': '<h1>Manual</h1><p><a href="guide/intro.html">Start here</a></p>',
  'about.html': '<h1>About</h1>',
  'style.css': 'body { font-family: sans-serif; }',
  'guide/intro.html': '<h1>Introduction</h1>',
  'guide/install.html': '<h1>Installing</h1>',
  'guide/advanced/tuning.html': '<h1>Tuning</h1>',
  'reference/api.html': '<h1>API</h1>',
  'images/logo.png': 'not really a picture',
};

if (process.argv.length !== 4) {
  console.error('usage: node installed_site_test.mjs PATH-TO-INSTALLED-TESSARINE SCRATCH-FOLDER');
  process.exit(2);
}
const program = path.resolve(process.argv[2]);
const workspace = path.resolve(process.argv[3]);
const content = path.join(workspace, 'manual');

function publishSite() {
  for (const [page, text] of Object.entries(PAGES)) {
    const file = path.join(content, page);
    mkdirSync(path.dirname(file), { recursive: true });
    writeFileSync(file, `<html><body>${text}</body></html>`);
  }
  // Run from the workspace with the folder's name alone, as a user would.
  const env = { ...process.env };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  const run = spawnSync(program, ['-b', '--yes', 'manual'], { cwd: workspace, env, input: '' });
  const told = String(run.stderr);
  check(run.status === 0, 'the installed program publishes the folder',
    `exit code ${run.status}: ${told.slice(-500)}`);
  check(told.includes(`Created ${path.join(workspace, 'tnImages')} with the images`),
    'the run says it created the image set', told);
  const pictures = existsSync(path.join(workspace, 'tnImages'))
    ? readdirSync(path.join(workspace, 'tnImages')).length : 0;
  check(pictures > 0, `the site has the installed image set (${pictures} pictures)`);
  const beside = readdirSync(workspace).sort();
  check(beside.join(' ') === 'index.htm manual tLoom tnImages',
    'beside the folder the run wrote only the home frameset, tLoom and tnImages',
    beside.join(' '));
}

async function checkHomeOpensIndexPage(page) {
  checks.step = 'opening index.htm';
  await page.goto(pathToFileURL(path.join(workspace, 'index.htm')).href, { waitUntil: 'load' });
  const shown = frameNamed(page, 'content').url();
  const expected = pathToFileURL(path.join(content, 'index.html')).href;
  check(shown === expected, 'the home frameset opens the folder\'s index.html', `it shows ${shown}`);
}

async function main() {
  mkdirSync(workspace, { recursive: true });
  publishSite();
  await walkInChromium('every frameset was opened', async (page) => {
    await checkHomeOpensIndexPage(page);
    for (const relative of framesetPages(workspace)) await checkFrameset(page, workspace, relative);
  });
  reportChecks();
}

await main();
