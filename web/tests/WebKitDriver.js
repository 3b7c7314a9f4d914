// WebKit for the page's tests: MiniBrowser driven by WebKitWebDriver over classic W3C WebDriver,
// through a client of our own on Node's fetch (the well-kept clients on npm want a newer Node
// than Debian's). It needs an X display: run the tests under xvfb-run -a.
//
// The driver holds one session at a time, so each concurrent session has a driver of its own.
// Now and then a session never comes up (the driver lives, the browser never answers): so
// creating one has a time limit, and is tried once more with a fresh driver; the caller is told
// of the retry, to report it.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';

const DRIVER = process.env.WEBKIT_WEBDRIVER ?? 'WebKitWebDriver';
const BROWSER = process.env.WEBKIT_MINIBROWSER
  ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// A session starts within a second even on two cores beside a dozen busy loops; one that hangs
// never does.
const START_TIME_LIMIT_MS = 10000;
const COMMAND_TIME_LIMIT_MS = 60000;
const DRIVER_TIME_LIMIT_MS = 20000;
const POLL_MS = 50;
// The keys named as WebDriver codes them.
const KEYS = { Enter: '\uE007' };

export class WebDriverError extends Error {}

async function freePort() {
  const server = createServer().listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  server.close();
  return port;
}

// One WebKitWebDriver process, in a process group of its own, so that its browser goes with it.
class Driver {
  static async start() {
    const port = await freePort();
    const child = spawn(DRIVER, [`--port=${port}`, '--host=127.0.0.1'],
      { stdio: 'ignore', detached: true });
    const driver = new Driver(child, `http://127.0.0.1:${port}`);
    const gone = once(child, 'exit').then(() => {
      throw new WebDriverError(`${DRIVER} ended before it answered`);
    });
    gone.catch(() => {});
    const deadline = Date.now() + DRIVER_TIME_LIMIT_MS;
    // It prints nothing when it is ready: it is ready when it answers.
    while (!(await Promise.race([driver.answers(), gone]))) {
      if (Date.now() > deadline) {
        driver.kill();
        throw new WebDriverError(`${DRIVER} did not answer on port ${port}`);
      }
      await new Promise((resolve) => setTimeout(resolve, POLL_MS));
    }
    return driver;
  }

  constructor(child, address) {
    this.child = child;
    this.address = address;
  }

  answers() {
    return fetch(`${this.address}/status`).then(() => true, () => false);
  }

  kill() {
    try {
      process.kill(-this.child.pid, 'SIGKILL');
    } catch {
      // Gone already.
    }
  }
}

async function request(address, method, path, body, timeLimit) {
  const response = await fetch(`${address}${path}`, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(timeLimit),
  });
  const { value } = await response.json();
  if (!response.ok) {
    throw new WebDriverError(`${method} ${path}: ${value?.error}: ${value?.message}`);
  }
  return value;
}

// A browser of its own: each game or test opens one and quits it.
export class WebKitSession {
  // notes receives a line for each retry.
  static async open({ width = 1280, height = 800, notes = () => {} } = {}) {
    for (let attempt = 1; ; attempt += 1) {
      let driver = null;
      try {
        driver = await Driver.start();
        const { sessionId } = await request(driver.address, 'POST', '/session', {
          capabilities: { alwaysMatch: {
            'webkitgtk:browserOptions': { binary: BROWSER, args: ['--automation'] } } },
        }, START_TIME_LIMIT_MS);
        const session = new WebKitSession(driver, sessionId);
        await session.command('POST', '/window/rect', { width, height });
        return session;
      } catch (error) {
        driver?.kill();
        if (attempt === 2) {
          throw error;
        }
        notes(`WebKit: a session did not start (${error.message}); tried once more`);
      }
    }
  }

  constructor(driver, id) {
    this.driver = driver;
    this.id = id;
  }

  command(method, path, body, timeLimit = COMMAND_TIME_LIMIT_MS) {
    return request(this.driver.address, method, `/session/${this.id}${path}`, body, timeLimit);
  }

  async goto(url) {
    await this.command('POST', '/url', { url });
  }

  async reload() {
    await this.command('POST', '/refresh', {});
  }

  // A function's value in the page, its arguments passed as JSON; a promise is waited for.
  evaluate(fn, ...args) {
    return this.command('POST', '/execute/sync',
      { script: `return (${fn}).apply(null, arguments);`, args });
  }

  // The function's value for the first element the selector finds, as puppeteer's $eval.
  $eval(selector, fn, ...args) {
    return this.command('POST', '/execute/sync', {
      script: `const found = document.querySelector(arguments[0]);
        if (!found) {
          throw new Error('No element matches ' + arguments[0]);
        }
        return (${fn}).apply(null, [found, ...[...arguments].slice(1)]);`,
      args: [selector, ...args],
    });
  }

  async #element(selector) {
    const found = await this.command('POST', '/element',
      { using: 'css selector', value: selector });
    return Object.values(found)[0];
  }

  // The driver's click is the player's: the page may do what needs a click, such as copying.
  async click(selector) {
    await this.command('POST', `/element/${await this.#element(selector)}/click`, {});
  }

  // The text typed into the element, which takes the keyboard first; the driver refuses none.
  async type(selector, text) {
    const element = await this.#element(selector);
    if (text !== '') {
      await this.command('POST', `/element/${element}/value`, { text });
    }
  }

  // A key pressed where the keyboard is, named as puppeteer names it.
  get keyboard() {
    return {
      press: (key) => this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keys',
        actions: [{ type: 'keyDown', value: KEYS[key] ?? key },
          { type: 'keyUp', value: KEYS[key] ?? key }] }] }),
    };
  }

  // Once the function, polled in the page, returns something true: its value.
  async waitForFunction(fn, { timeout = COMMAND_TIME_LIMIT_MS } = {}, ...args) {
    await this.command('POST', '/timeouts', { script: timeout });
    return this.command('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1];
        const condition = ${fn};
        const args = [...arguments].slice(0, -1);
        (function poll() {
          let value;
          try {
            value = condition.apply(null, args);
          } catch {
            // Not there yet.
          }
          if (value) {
            done(value);
          } else {
            setTimeout(poll, ${POLL_MS});
          }
        })();`,
      args,
    }, timeout + COMMAND_TIME_LIMIT_MS);
  }

  // Its driver and browser stopped at once, which fails what waits on them.
  kill() {
    this.driver.kill();
  }

  async close() {
    try {
      await this.command('DELETE', '', undefined, DRIVER_TIME_LIMIT_MS);
    } catch {
      // The driver goes in any case.
    } finally {
      this.driver.kill();
    }
  }
}
