// What the browser tests share: Debian's Chromium started headless, and the
// record of their checks, printed one line each.
import { chromium } from 'playwright-core';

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
