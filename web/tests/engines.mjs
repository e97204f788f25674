// The two other browser engines Debian ships, each behind the few calls of a
// playwright page the shared helpers use (evaluate, waitForTimeout,
// mouse.click, screenshot, goto, reload), so support.mjs's helpers drive
// them as they drive Chromium:
//   Firefox ESR through puppeteer-core over WebDriver BiDi;
//   WebKitGTK (the engine family of Safari) through its WebDriver,
//   WebKitWebDriver, which starts MiniBrowser on a virtual display (Xvfb).
// Neither downloads a browser. Neither browser runs an audio context with no
// output device, so both play into a PulseAudio null sink started here.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { existsSync, mkdtempSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A process of ours that ends with the test.
function start(command, args, options = {}) {
  const child = spawn(command, args, { stdio: "ignore", ...options });
  child.on("error", () => {});
  return child;
}

// A PulseAudio server of its own with one sink that plays into nothing.
export async function quietSpeakers() {
  const dir = mkdtempSync(join(tmpdir(), "wedding-web-pulse-"));
  const socket = join(dir, "native");
  const pulse = start("pulseaudio", ["-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
    "-L", `module-native-protocol-unix auth-anonymous=1 socket=${socket}`, "-L", "module-null-sink sink_name=quiet"],
  { env: { ...process.env, HOME: dir, PULSE_RUNTIME_PATH: dir } });
  for (let tries = 0; tries < 50 && !existsSync(socket); tries++) await sleep(100);
  return { env: { PULSE_SERVER: `unix:${socket}` }, stop: () => pulse.kill() };
}

// A loopback port nothing listens on now, as the system picks one (the driver must be given one;
// a port drawn at random can be taken, by a browser's connection among others).
async function freePort() {
  const server = createServer();
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  const { port } = server.address();
  await new Promise((ok) => server.close(ok));
  return port;
}

// Firefox ESR, headless, on a fresh profile.
export async function firefox(env) {
  const browser = await puppeteer.launch({
    browser: "firefox", protocol: "webDriverBiDi", executablePath: "/usr/bin/firefox-esr", headless: true,
    env: { ...process.env, ...env },
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 700 });
  return {
    name: "Firefox ESR",
    version: await browser.version(),
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    waitForTimeout: sleep,
    mouse: { click: (x, y) => page.mouse.click(x, y) },
    screenshot: async () => Buffer.from(await page.screenshot({ encoding: "base64" }), "base64"),
    close: () => browser.close(),
  };
}

// WebKitGTK's MiniBrowser through WebKitWebDriver (the W3C protocol, spoken over fetch).
export async function webkit(env) {
  const xvfb = start("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
    { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  const [display] = await once(xvfb.stdio[3], "data");
  const port = await freePort();
  const driver = start("WebKitWebDriver", [`--port=${port}`],
    { env: { ...process.env, ...env, DISPLAY: ":" + display.toString().trim() } });
  const call = async (method, path, body) => {
    const response = await fetch(`http://127.0.0.1:${port}${path}`, {
      method, headers: { "Content-Type": "application/json" }, body: body && JSON.stringify(body),
    });
    const { value } = await response.json();
    if (value && value.error) throw new Error(`WebKitWebDriver ${path}: ${value.error}: ${value.message}`);
    return value;
  };
  let session;
  for (let tries = 0; !session; tries++) {
    try {
      session = await call("POST", "/session", { capabilities: { alwaysMatch: { "webkitgtk:browserOptions": {
        binary: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser", args: ["--automation"] } } } });
    } catch (error) {
      if (tries > 50) throw error;
      await sleep(100); // the driver is still starting
    }
  }
  const at = `/session/${session.sessionId}`;
  await call("POST", `${at}/window/rect`, { width: 1200, height: 700 });
  return {
    name: "WebKitGTK",
    version: session.capabilities.browserVersion,
    goto: (url) => call("POST", `${at}/url`, { url }),
    reload: () => call("POST", `${at}/refresh`, {}),
    // As playwright's: a function of one argument, its result (a promise's) as JSON. The page
    // always answers with an object: what the function threw comes back as "threw". The driver
    // says "Could not parse script result" when the call failed in the page with something
    // that is not an object (WebKit's automation hands that on as if it were the answer's
    // JSON); this script never fails so, so that is a call WebKit lost on its own side, and
    // the call is made again. Every function given here reads, or sets up what a second run
    // sets up the same (the tap on the sound's output), so a repeat is safe.
    evaluate: async (fn, arg) => {
      const ask = () => call("POST", `${at}/execute/async`, {
        script: `const done = arguments[1];
          Promise.resolve().then(() => (${fn})(arguments[0]))
            .then((value) => done({ ok: value }), (e) => done({ threw: String(e && e.stack || e) }));`,
        args: [arg === undefined ? null : arg],
      });
      let answer;
      for (let tries = 1; ; tries++) {
        try {
          answer = await ask();
          break;
        } catch (error) {
          if (tries === 3 || !/Could not parse script result/.test(error.message)) throw error;
          console.log(`WebKitGTK lost a call's answer (${error.message}); asked again`);
        }
      }
      if (answer && "threw" in answer) throw new Error(`in WebKitGTK's page: ${answer.threw}`);
      return answer.ok;
    },
    waitForTimeout: sleep,
    mouse: {
      click: (x, y) => call("POST", `${at}/actions`, { actions: [{
        type: "pointer", id: "mouse", parameters: { pointerType: "mouse" },
        actions: [{ type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" },
          { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }] }] }),
    },
    screenshot: async () => Buffer.from(await call("GET", `${at}/screenshot`), "base64"),
    close: async () => {
      await call("DELETE", at).catch(() => {});
      driver.kill();
      xvfb.kill();
    },
  };
}
