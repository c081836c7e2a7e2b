'use strict';
// Plays the web build in headless Chromium as a phone (touch only, 915 x 412 CSS px, pixel ratio 2.625):
// the automation scripts in the page, then a career by touch (a new career, a match with a decision through the
// review to the hub, a purchase), a reload whose Continue shows the same hub, the same with the network cut off,
// and the save exported from the settings and imported on another phone (a new profile). Prints figures (sizes, first frame, frame time) and writes screenshots of the phone's view.
//
// node driver.js --site DIR [--profile DIR] [--shots DIR] [--scripts a,b,...] [--no-career] [--figures FILE]
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('../../scripts/web/serve.js');

const options = { site: null, profile: '/tmp/courtcall-web-profile', shots: null, scripts: [], career: true,
  figures: null, chromium: process.env.COURTCALL_CHROMIUM || '/usr/bin/chromium' };
for (let i = 2; i < process.argv.length; ++i) {
  const arg = process.argv[i];
  if (arg === '--site') options.site = process.argv[++i];
  else if (arg === '--profile') options.profile = process.argv[++i];
  else if (arg === '--shots') options.shots = process.argv[++i];
  else if (arg === '--scripts') options.scripts = process.argv[++i].split(',').filter(Boolean);
  else if (arg === '--no-career') options.career = false;
  else if (arg === '--figures') options.figures = process.argv[++i];
  else throw new Error('unknown option ' + arg);
}
if (!options.site) throw new Error('--site DIR is needed');

const Phone = {
  viewport: { width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, isLandscape: true },
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/130.0.0.0 Mobile Safari/537.36',
};
const SaveFile = 'qmk_save_2_0';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const figures = {};

function fail(message) {
  throw new Error(message);
}

// The game in one tab: the page's query functions, and taps as a finger's.
class Game {
  constructor(page) {
    this.page = page;
    this.console = [];
    page.on('console', (m) => {
      const text = m.text();
      this.console.push(text);
      if (/courtcall:|rror|xception/.test(text) && !/GL Driver/.test(text)) console.log('    page: ' + text);
    });
    page.on('pageerror', (e) => console.log('    page error: ' + e.message));
  }

  call(name, ...args) {
    return this.page.evaluate((n, a) => {
      if (!window.Module || !Module.calledRun) return null;
      return Module.ccall(n, n === 'courtcall_check' ? 'number' : 'string', a.map(() => 'string'), a);
    }, name, args);
  }

  async check(nodePath, state) {
    return (await this.call('courtcall_check', nodePath, state)) === 1;
  }

  text(nodePath) {
    return this.call('courtcall_text', nodePath);
  }

  scene() {
    return this.call('courtcall_scene');
  }

  async until(what, predicate, seconds) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      if (await predicate()) return;
      if (Date.now() > deadline) fail(`timed out after ${seconds} s waiting for ${what} (scene ${await this.scene()})`);
      await sleep(40);
    }
  }

  untilScene(name, seconds = 30) {
    return this.until('scene ' + name, async () => (await this.scene()) === name, seconds);
  }

  untilState(nodePath, state, seconds = 30) {
    return this.until(`${nodePath} ${state}`, () => this.check(nodePath, state), seconds);
  }

  // A finger's tap at the node's centre, in CSS pixels of the canvas (letterboxed only past its limits).
  async tap(nodePath, seconds = 30) {
    await this.untilState(nodePath, 'interactable', seconds);
    const rect = (await this.call('courtcall_rect', nodePath)).split(' ').map(Number);
    const box = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const [width, height] = (await this.call('courtcall_canvas')).split(' ').map(Number);
    const scale = Math.min(box.width / width, box.height / height);
    const x = box.left + (box.width - width * scale) / 2 + (rect[0] + rect[2] / 2) * scale;
    const y = box.top + (box.height - height * scale) / 2 + (rect[1] + rect[3] / 2) * scale;
    await this.page.touchscreen.tap(x, y);
    await sleep(120);
  }

  async expectText(nodePath, pattern) {
    const text = await this.text(nodePath);
    if (!pattern.test(text)) fail(`${nodePath} reads "${text}", expected ${pattern}`);
    return text;
  }

  async shot(name) {
    if (!options.shots) return;
    fs.mkdirSync(options.shots, { recursive: true });
    await sleep(200);
    // Half the phone's device pixels (1201 x 541): sharp enough to judge, small enough to keep.
    await this.page.screenshot({ path: path.join(options.shots, name),
      clip: { x: 0, y: 0, width: Phone.viewport.width, height: Phone.viewport.height, scale: 0.5 } });
  }

  // After a save the page writes the data folder to IndexedDB; a reload must not cut that short.
  async storageSettled() {
    await sleep(300);
    await this.until('the storage write', () => this.page.evaluate(() => !Module.storageBusy()), 10);
  }
}

async function launch() {
  return puppeteer.launch({
    executablePath: options.chromium,
    headless: true,
    userDataDir: options.profile,
    args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
      '--autoplay-policy=user-gesture-required'],
  });
}

async function phonePage(browser) {
  const page = await browser.newPage();
  await page.emulate(Phone);
  return page;
}

async function runScripts(browser, base) {
  let failed = 0;
  for (const name of options.scripts) {
    const started = Date.now();
    const page = await phonePage(browser);
    const game = new Game(page);
    await page.goto(`${base}?script=${encodeURIComponent(name)}&no-worker&frames-per-paint=30`);
    let outcome;
    const deadline = Date.now() + 240000;
    while (!outcome && Date.now() < deadline) {
      outcome = game.console.find((t) => t.startsWith('courtcall: script '));
      await sleep(100);
    }
    outcome = outcome || 'courtcall: script failed: no outcome within 240 s';
    const passed = outcome === 'courtcall: script passed';
    if (!passed) ++failed;
    console.log(`  ${passed ? 'passed' : 'FAILED'} script ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)` +
      (passed ? '' : ': ' + outcome));
    await page.close();
  }
  return failed;
}

// Taps whatever the match asks for until its review: the first whistle gets a decision (the game stopped, the
// resumption chosen), the period breaks are continued.
async function playMatch(game) {
  const page = game.page;
  let decided = false;
  let sampled = false;
  let hidden = false;
  const started = Date.now();
  await game.call('courtcall_frame_stats');
  for (;;) {
    if (Date.now() - started > 360000) fail('the match did not end within 6 minutes');
    if (!sampled && Date.now() - started > 12000) {
      sampled = true;
      const [frames, ms] = (await game.call('courtcall_frame_stats')).split(' ').map(Number);
      figures.matchFrameMs = Math.round(ms * 100) / 100;
      figures.matchFramesPerSecond = Math.round(frames / ((Date.now() - started) / 1000));
      await game.shot('web-match.png');
    }
    if (await game.check('MatchDay/DecisionsReview', 'visible')) break;
    // Switching to another tab pauses a match in play (and saves the career); back on the tab, the player goes on.
    if (!hidden && sampled && (await game.check('MatchDay/PauseButton', 'visible'))) {
      hidden = true;
      await page.evaluate(() => {
        for (const [name, value] of [['hidden', true], ['visibilityState', 'hidden']])
          Object.defineProperty(document, name, { configurable: true, get: () => value });
        document.dispatchEvent(new Event('visibilitychange'));
        delete document.hidden;
        delete document.visibilityState;
        document.dispatchEvent(new Event('visibilitychange'));
      });
      await game.untilState('MatchDay/GameStatusOverlay', 'visible', 5);
      await game.tap('MatchDay/GameStatusOverlay/Panel/ContinueGameButton', 10);
      await game.untilState('MatchDay/GameStatusOverlay', 'hidden', 10);
      continue;
    }
    if (!decided && (await game.check('MatchDay/FoulWhistle', 'interactable'))) {
      await game.tap('MatchDay/FoulWhistle');
      await game.untilState('MatchDay/FoulOverlay', 'visible');
      await game.shot('web-foul.png');
      const controls = 'MatchDay/FoulOverlay/Dialog/FoulPage/Controls/';
      // A violation is stopped; a foul is charged to the first player as a personal one.
      if (await game.check(controls + 'Interrupt', 'interactable')) await game.tap(controls + 'Interrupt');
      else await game.tap('MatchDay/FoulOverlay/Dialog/FoulPage/Player1/PersonalFoul');
      await game.tap(controls + 'Resume');
      const possession = 'MatchDay/FoulOverlay/Dialog/PossessionPage/';
      await game.untilState(possession.slice(0, -1), 'visible');
      for (const choice of ['Away/Possession', 'Home/Possession', 'Home/FreeThrows', 'Away/FreeThrows'])
        if (await game.check(possession + choice, 'interactable')) {
          await game.tap(possession + choice);
          break;
        }
      await game.tap(possession + 'Controls/Finish');
      await game.untilState('MatchDay/FoulOverlay', 'hidden');
      decided = true;
      continue;
    }
    if (await game.check('MatchDay/HalfTimeOverlay/Panel/ContinueButton', 'interactable')) {
      await game.tap('MatchDay/HalfTimeOverlay/Panel/ContinueButton');
      continue;
    }
    await sleep(40);
  }
  if (!decided) fail('the match ended without a whistle to decide');
  if (!hidden) fail('the match was never in play to be paused by hiding the tab');
  await game.expectText('MatchDay/DecisionsReview/Panel/Page/Decisions/Content/Decision/Review', /\S/);
  await game.shot('web-review.png');
  await game.tap('MatchDay/DecisionsReview/Panel/Page/Continue');
  // A level-up offer and an interview may come between the review and the hub.
  for (const deadline = Date.now() + 60000; (await game.scene()) !== 'Game';) {
    if (Date.now() > deadline) fail('no way from the review to the hub');
    for (const next of ['MatchDay/LevelUpOverlay/Panel/LevelUpButton', 'Interview/InterviewPanel/LeftButton',
      'Interview/InterviewResultPanel/ContinueButton'])
      if (await game.check(next, 'interactable')) await game.tap(next);
    await sleep(100);
  }
}

const HubLabels = ['Game/TopBar/PlayerNameLabel', 'Game/TopBar/LevelLabel', 'Game/TopBar/Money/Value',
  'Game/NextGamePanel/NextGameKindLabel', 'Game/NextGamePanel/NextGameTeamsLabel'];

async function hubLabels(game) {
  await game.untilScene('Game');
  await sleep(300);
  const labels = {};
  for (const label of HubLabels) labels[label] = await game.text(label);
  return labels;
}

async function continueCareer(game, expected, shot) {
  await game.untilScene('MainMenu', 60);
  await game.tap('MainMenu/Menu/ContinueButton');
  const labels = await hubLabels(game);
  for (const label of HubLabels)
    if (labels[label] !== expected[label]) fail(`after the reload ${label} reads "${labels[label]}", not "${expected[label]}"`);
  await game.tap('Game/Sections/ShopButton');
  await game.untilState('Game/ShopPanel/Overlay/Panel/Body/Pages/Page1/BUSINESS_CLOTHES/Check', 'visible', 10);
  await game.tap('Game/ShopPanel/Overlay/Panel/Close');
  await game.shot(shot);
}

async function playCareer(browser, base) {
  const page = await phonePage(browser);
  const game = new Game(page);
  // The developer tools make the test referee's money count, so a purchase follows the first match.
  await page.goto(`${base}?args=--developer-tools`);
  await game.untilScene('MainMenu', 60);
  await game.until('the first frame', () => page.evaluate(() => window.courtcallFirstFrame !== undefined), 30);
  figures.firstFrameColdMs = Math.round(await page.evaluate(() => window.courtcallFirstFrame));
  await game.untilState('MainMenu/Menu/ContinueButton', 'disabled');
  await game.shot('web-main-menu.png');

  console.log('  a new career');
  await game.tap('MainMenu/Menu/NewGameButton');
  await game.untilScene('PlayerCreation');
  await game.tap('PlayerCreation/PlayerNamePanel/Content/ClearButton');
  await game.tap('PlayerCreation/PlayerNamePanel/Content/PlayerName');
  // The test referee, whose money comes fast enough for a purchase after one match.
  await page.keyboard.type('KK JJ VV');
  await sleep(200);
  await game.expectText('PlayerCreation/PlayerNamePanel/Content/PlayerName', /^KK JJ VV$/);
  await game.tap('PlayerCreation/PlayerNamePanel/ContinueButton');
  await game.tap('PlayerCreation/PlayerAppearancePanel/Content/Avatar3');
  await game.tap('PlayerCreation/PlayerAppearancePanel/ContinueButton');
  await game.tap('PlayerCreation/RegionsPanel/Content/America');
  await game.tap('PlayerCreation/RegionsPanel/ContinueButton');
  await game.tap('PlayerCreation/AllNamesFictitiousPanel/ContinueButton');
  await game.untilScene('Game');
  await game.expectText('Game/TopBar/PlayerNameLabel', /^KK JJ VV$/);
  await game.shot('web-hub-new-career.png');

  console.log('  a match');
  await game.tap('Game/NextGamePanel/MatchGameButton');
  await game.untilScene('MatchDay');
  await game.tap('MatchDay/GameStatusOverlay/Panel/StartGameButton');
  // Running play at 4x (1x, 2x, 4x): a whole match at 1x takes up to five and a half minutes.
  await game.tap('MatchDay/SpeedButton');
  await sleep(300);
  await game.tap('MatchDay/SpeedButton');
  await sleep(300);
  await game.expectText('MatchDay/SpeedButton/Label', /^4x$/);
  await playMatch(game);
  await hubLabels(game);

  console.log('  a purchase');
  await game.tap('Game/Sections/ShopButton');
  const item = 'Game/ShopPanel/Overlay/Panel/Body/Pages/Page1/BUSINESS_CLOTHES';
  await game.untilState(item + '/Check', 'hidden', 10);
  await game.tap(item);
  await game.tap('Game/ShopBuyDialog/Panel/Ok');
  await game.untilState(item + '/Check', 'visible', 10);
  await game.shot('web-shop.png');
  await game.tap('Game/ShopPanel/Overlay/Panel/Close');
  // A purchase is kept by the next save: the save control's.
  await game.tap('Game/TopBar/SaveButton');
  await game.untilState('Game/SaveNotice', 'visible', 10);
  const expected = await hubLabels(game);
  await game.shot('web-hub.png');
  await game.storageSettled();

  console.log('  a reload continues the career');
  await page.reload();
  await continueCareer(game, expected, 'web-hub-reloaded.png');
  figures.firstFrameReloadMs = Math.round(await page.evaluate(() => window.courtcallFirstFrame));

  console.log('  offline, after one visit');
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await game.until('the service worker to control the page',
    () => page.evaluate(() => !!navigator.serviceWorker.controller), 30);
  await page.setOfflineMode(true);
  await page.reload();
  await continueCareer(game, expected, 'web-hub-offline.png');
  figures.firstFrameOfflineMs = Math.round(await page.evaluate(() => window.courtcallFirstFrame));

  console.log('  the career exported from the settings');
  const downloads = path.join(options.profile + '-downloads');
  fs.rmSync(downloads, { recursive: true, force: true });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await game.tap('Game/TopBar/MenuButton');
  await game.untilScene('MainMenu');
  await game.tap('MainMenu/Menu/SettingsButton');
  await game.untilScene('Settings');
  await game.shot('web-settings.png');
  await game.tap('Settings/Rows/CareerFile/Export');
  const exported = path.join(downloads, SaveFile);
  await game.until('the download', () => fs.existsSync(exported), 20);
  await sleep(500);
  const saved = await page.evaluate((name) => Array.from(FS.readFile('/libsdl/Courtcall/Courtcall/' + name)), SaveFile);
  if (!Buffer.from(saved).equals(fs.readFileSync(exported))) fail('the downloaded file is not the save');
  await page.close();
  return { expected, exported };
}

// Another phone (a new, empty profile) takes the exported file from its settings and continues the career.
async function importCareer(browser, base, expected, exported) {
  const page = await phonePage(browser);
  const game = new Game(page);
  // The developer tools make the test referee's money count, so a purchase follows the first match.
  await page.goto(`${base}?args=--developer-tools`);
  await game.untilScene('MainMenu', 60);
  await game.untilState('MainMenu/Menu/ContinueButton', 'disabled');
  await game.tap('MainMenu/Menu/SettingsButton');
  await game.untilScene('Settings');
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 20000 }),
    game.tap('Settings/Rows/CareerFile/Import')]);
  await Promise.all([page.waitForNavigation({ timeout: 30000 }), chooser.accept([exported])]);
  await continueCareer(game, expected, 'web-hub-imported.png');
  await page.close();
}

function siteSizes() {
  const sizes = { raw: 0, br: 0, gz: 0 };
  for (const name of fs.readdirSync(options.site)) {
    const file = path.join(options.site, name);
    if (!fs.statSync(file).isFile()) continue;
    const kind = name.endsWith('.br') ? 'br' : name.endsWith('.gz') ? 'gz' : 'raw';
    sizes[kind] += fs.statSync(file).size;
  }
  const mb = (n) => Math.round(n / 1e4) / 100;
  return { rawMB: mb(sizes.raw), brotliMB: mb(sizes.br), gzipMB: mb(sizes.gz) };
}

(async () => {
  const server = await serve(options.site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  let failed = 0;
  Object.assign(figures, siteSizes());
  if (options.scripts.length) {
    console.log(`web: ${options.scripts.length} scripts in the page`);
    const browser = await launch();
    try {
      failed += await runScripts(browser, base);
    } finally {
      await browser.close();
    }
  }
  if (options.career) {
    console.log('web: a career by touch on a phone');
    // A cold profile: no cache, no storage, no service worker.
    fs.rmSync(options.profile, { recursive: true, force: true });
    let browser = await launch();
    try {
      const { expected, exported } = await playCareer(browser, base);
      await browser.close();
      console.log('  the career imported on another phone');
      fs.rmSync(options.profile, { recursive: true, force: true });
      browser = await launch();
      await importCareer(browser, base, expected, exported);
      console.log('  passed the career');
    } catch (error) {
      ++failed;
      console.log('  FAILED the career: ' + error.message);
    } finally {
      await browser.close();
    }
  }
  server.close();
  console.log('web figures: ' + JSON.stringify(figures));
  if (options.figures) fs.writeFileSync(options.figures, JSON.stringify(figures, null, 2) + '\n');
  process.exit(failed ? 1 : 0);
})().catch((error) => {
  console.error('web: ' + error.stack);
  process.exit(1);
});
