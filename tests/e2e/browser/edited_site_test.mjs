// Opens a published site in Debian's headless Chromium and checks that a page
// edited in the window reached it: the page is the home page, its row in the
// home table of contents carries its new title, comes before the row of the
// sibling it was raised above, and its old title shows nowhere there.
//
//   node edited_site_test.mjs WORKSPACE PAGE TITLE RAISED-ABOVE OLD-TITLE
//
// WORKSPACE holds index.htm, tLoom, content and tnImages; PAGE is the edited
// page relative to it ("content/3_Membership/2_Fees.htm"). Prints one line
// per check and exits non-zero when any check fails.
import {
  check, checks, frameNamed, reportChecks, walkInChromium,
} from './checks.mjs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

if (process.argv.length !== 7) {
  console.error('usage: node edited_site_test.mjs WORKSPACE PAGE TITLE RAISED-ABOVE OLD-TITLE');
  process.exit(2);
}
const [workspace, page, title, raisedAbove, oldTitle] = process.argv.slice(2);
const address = (relative) => pathToFileURL(path.join(path.resolve(workspace), relative)).href;

// The rows of a table of contents that carry a title, in the order shown.
function tocRows(toc) {
  return toc.evaluate(() => Array.from(document.links, (link) => ({
    text: link.textContent.trim(),
    target: link.href,
  })).filter((row) => row.text !== ''));
}

async function checkHomePage(tab) {
  checks.step = 'opening index.htm';
  await tab.goto(address('index.htm'));
  const shown = frameNamed(tab, 'content').url();
  check(shown === address(page), `the home frameset's content frame shows ${page}`,
    `it shows ${shown}`);

  checks.step = `reading the table of contents ${frameNamed(tab, 'toc').url()}`;
  const rows = await tocRows(frameNamed(tab, 'toc'));
  const texts = rows.map((row) => row.text);
  const shownRows = `its rows: ${texts.join(' | ')}`;
  const at = texts.indexOf(title);
  check(at >= 0 && rows[at].target === address(page),
    `the table of contents has the row "${title}", leading to ${page}`, shownRows);
  const before = texts.indexOf(raisedAbove);
  check(at >= 0 && before > at, `the row "${title}" comes before the row "${raisedAbove}"`,
    shownRows);
  check(!texts.includes(oldTitle), `no row is titled "${oldTitle}" any more`, shownRows);
}

async function main() {
  await walkInChromium('the site could be read to its end', checkHomePage);
  reportChecks();
}

await main();
