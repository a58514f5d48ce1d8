// Publishes a content folder named like a script address, whose file and
// folder names are markup, end an attribute or hold the characters that an
// address gives a meaning to, and opens every frameset of the published site
// in Debian's headless Chromium: no script of a name may run, every name
// must read as itself, and every frame and link must lead to its file.
//
//   node hostile_names_test.mjs PATH-TO-TESSARINE SCRATCH-FOLDER
//
// Prints one line per check and exits non-zero when any check fails.
import {
  check, checkFrameset, checks, framesetPages, reportChecks, walkInChromium,
} from './checks.mjs';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';


const CONTENT = 'javascript:alert(1)';
const FOLDER = '<svg onload=alert(1)>';
// Pages of the content folder, relative to it, with the title each shows.
const PAGES = [
  ['<img src=x onerror=alert(1)>.htm', '<img src=x onerror=alert(1)>'],
  ['"autofocus onfocus=alert(1) x=".htm', '"autofocus onfocus=alert(1) x="'],
  [`${FOLDER}/inner.htm`, 'inner'],
  ['a#b?c\\d.htm', 'a#b?c\\d'],
  ['100%41.htm', '100%41'],
  ['a&amp;b.htm', 'a&amp;b'],
  ['&copy.htm', '&copy'],
  ['Q&A.htm', 'Q&A'],
  ['50%.htm', '50%'],
  ['my page.htm', 'my page'],
];

if (process.argv.length !== 4) {
  console.error('usage: node hostile_names_test.mjs PATH-TO-TESSARINE SCRATCH-FOLDER');
  process.exit(2);
}
const program = path.resolve(process.argv[2]);
const workspace = path.resolve(process.argv[3]);
const here = path.dirname(fileURLToPath(import.meta.url));
const address = (relative) => pathToFileURL(path.join(workspace, relative)).href;

// --- the site ---

function publishSite() {
  cpSync(path.join(here, '../../../resources/tnImages'), path.join(workspace, 'tnImages'),
    { recursive: true });
  for (const [page] of PAGES) {
    const file = path.join(workspace, CONTENT, page);
    mkdirSync(path.dirname(file), { recursive: true });
    writeFileSync(file, '<HTML><BODY><P>A page of the site.</P></BODY></HTML>');
  }
  // The one question of the run offers the missing display page: accept it.
  const run = spawnSync(program, ['-b', path.join(workspace, CONTENT)], { input: 'y\n' });
  check(run.status === 0, 'the unattended publish succeeds',
    `exit code ${run.status}: ${String(run.stderr).slice(-500)}`);
}

async function checkTitlesRead(page) {
  checks.step = 'reading the titles of the home table of contents';
  await page.goto(address('index.htm'), { waitUntil: 'load' });
  const toc = page.frame({ name: 'toc' });
  const titles = PAGES.filter(([page]) => !page.includes('/')).map(([, title]) => title);
  for (const title of [...titles, FOLDER]) {
    const rows = await toc.getByRole('link', { name: title, exact: true }).count();
    check(rows === 1, `the home toc has one row titled ${title}`, `it has ${rows}`);
  }
  // The folder's row opens its frameset, whose content is the placeholder
  // display page that names the folder.
  checks.step = `opening the row ${FOLDER}`;
  const row = toc.getByRole('link', { name: FOLDER, exact: true });
  await Promise.all([page.waitForURL(address(`tLoom/${FOLDER}/dir.htm`)), row.click()]);
  const content = page.frame({ name: 'content' });
  await content.waitForLoadState('load');
  check(content.url() === address(`${CONTENT}/${FOLDER}/tnFolder.htm`),
    'the folder row shows the folder\'s placeholder display page', content.url());
  const heading = await content.locator('h1').innerText();
  check(heading.trim() === `${FOLDER} Folder`, 'the placeholder names the folder as text',
    `it reads ${JSON.stringify(heading)}`);
}

async function main() {
  mkdirSync(workspace, { recursive: true });
  publishSite();
  const dialogs = [];
  await walkInChromium('every frameset was opened', async (page) => {
    page.on('dialog', (dialog) => {
      dialogs.push(`${dialog.type()} "${dialog.message()}"`);
      dialog.dismiss().catch(() => {});
    });
    for (const relative of framesetPages(workspace)) await checkFrameset(page, workspace, relative);
    await checkTitlesRead(page);
  });
  check(dialogs.length === 0, 'no script of a name ran', dialogs.join('\n      '));
  reportChecks();
}

await main();
