// Chromium driven through its own remote debugging protocol, with nothing but node: the
// browser is started with --remote-debugging-pipe, reads commands on its file descriptor 3
// and answers on 4, each message a JSON object ended by a NUL byte. A command carries an id
// that its answer repeats; events come without one. Each page is a target of its own, its
// commands and events marked with the session it was attached as.
import {spawn} from 'node:child_process';

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

class Connection {
  constructor(send) {
    this.send = send;
    this.nextId = 1;
    this.pending = new Map();   // id -> {resolve, reject, method}
    this.listeners = new Map(); // `${sessionId}/${method}` -> [handler]
    this.buffer = '';
  }

  call(method, params = {}, sessionId) {
    const id = this.nextId++;
    const message = {id, method, params, ...(sessionId ? {sessionId} : {})};
    return new Promise((resolve, reject) => {
      this.pending.set(id, {resolve, reject, method});
      this.send(JSON.stringify(message) + '\0');
    });
  }

  on(sessionId, method, handler) {
    const key = `${sessionId || ''}/${method}`;
    if (!this.listeners.has(key)) this.listeners.set(key, []);
    this.listeners.get(key).push(handler);
  }

  // The next event of that name, as a promise (ask before causing it).
  once(sessionId, method) {
    return new Promise(resolve => {
      const key = `${sessionId || ''}/${method}`;
      const handler = params => {
        this.listeners.set(key, this.listeners.get(key).filter(h => h !== handler));
        resolve(params);
      };
      this.on(sessionId, method, handler);
    });
  }

  receive(chunk) {
    this.buffer += chunk;
    let end;
    while ((end = this.buffer.indexOf('\0')) >= 0) {
      const message = JSON.parse(this.buffer.slice(0, end));
      this.buffer = this.buffer.slice(end + 1);
      this.dispatch(message);
    }
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      if (!waiting) return;
      this.pending.delete(message.id);
      if (message.error) waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      else waiting.resolve(message.result);
      return;
    }
    const key = `${message.sessionId || ''}/${message.method}`;
    for (const handler of this.listeners.get(key) || []) handler(message.params);
  }

  closeAll(why) {
    for (const waiting of this.pending.values()) waiting.reject(new Error(`${waiting.method}: ${why}`));
    this.pending.clear();
  }
}

// The keys the test presses, as a US keyboard sends them: the page's key handlers read
// `key`, `code` and the old `keyCode`.
const keys = {
  ArrowLeft: {key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37},
  ArrowUp: {key: 'ArrowUp', code: 'ArrowUp', keyCode: 38},
  ArrowRight: {key: 'ArrowRight', code: 'ArrowRight', keyCode: 39},
  ArrowDown: {key: 'ArrowDown', code: 'ArrowDown', keyCode: 40},
  Space: {key: ' ', code: 'Space', keyCode: 32, text: ' '},
};

function describe(remoteObject) {
  if ('value' in remoteObject) return String(remoteObject.value);
  return remoteObject.unserializableValue || remoteObject.description || remoteObject.type;
}

export class Page {
  constructor(connection, targetId, sessionId) {
    this.connection = connection;
    this.targetId = targetId;
    this.sessionId = sessionId;
  }

  call(method, params) {
    return this.connection.call(method, params, this.sessionId);
  }

  // Handlers get what a player's page shows: console lines {type, text}, uncaught errors
  // (their text), and the network's requests {requestId, url}, answers {url, status} and
  // failures {url, errorText}.
  onConsole(handler) {
    this.connection.on(this.sessionId, 'Runtime.consoleAPICalled', e =>
        handler({type: e.type, text: e.args.map(describe).join(' ')}));
    // The browser's own lines (a resource that did not load, say) come through the log.
    this.connection.on(this.sessionId, 'Log.entryAdded', e =>
        handler({type: e.entry.level, text: e.entry.text}));
  }
  onPageError(handler) {
    this.connection.on(this.sessionId, 'Runtime.exceptionThrown', e => {
      const details = e.exceptionDetails;
      handler(details.exception ? describe(details.exception) : details.text);
    });
  }
  onRequest(handler) {
    this.urls = this.urls || new Map();
    this.connection.on(this.sessionId, 'Network.requestWillBeSent', e => {
      this.urls.set(e.requestId, e.request.url);
      handler({url: e.request.url});
    });
  }
  onResponse(handler) {
    this.connection.on(this.sessionId, 'Network.responseReceived', e =>
        handler({url: e.response.url, status: e.response.status}));
  }
  onRequestFailed(handler) {
    this.connection.on(this.sessionId, 'Network.loadingFailed', e =>
        handler({url: this.urls?.get(e.requestId) || e.requestId, errorText: e.errorText}));
  }

  async enable() {
    await Promise.all(['Page.enable', 'Runtime.enable', 'Network.enable', 'Log.enable'].map(m => this.call(m)));
  }

  // {width, height, deviceScaleFactor, isMobile, hasTouch}: the page as that screen shows it;
  // a touch screen also makes the page's pointer coarse, as on a phone.
  async setViewport({width, height, deviceScaleFactor = 1, isMobile = false, hasTouch = false}) {
    const landscape = width > height;
    await this.call('Emulation.setDeviceMetricsOverride', {
      width, height, deviceScaleFactor, mobile: isMobile,
      screenOrientation: landscape ? {angle: 90, type: 'landscapePrimary'} : {angle: 0, type: 'portraitPrimary'},
    });
    await this.call('Emulation.setTouchEmulationEnabled', {enabled: hasTouch, maxTouchPoints: hasTouch ? 1 : undefined});
  }

  async goto(url) {
    const loaded = this.connection.once(this.sessionId, 'Page.loadEventFired');
    const answer = await this.call('Page.navigate', {url});
    if (answer.errorText) throw new Error(`${url}: ${answer.errorText}`);
    await loaded;
  }

  async reload() {
    const loaded = this.connection.once(this.sessionId, 'Page.loadEventFired');
    await this.call('Page.reload', {ignoreCache: true});
    await loaded;
  }

  // The value of `fn` run in the page (a function of no arguments; its source is sent).
  async evaluate(fn) {
    const answer = await this.call('Runtime.evaluate', {
      expression: `(${fn})()`, returnByValue: true, awaitPromise: true,
    });
    if (answer.exceptionDetails) {
      const details = answer.exceptionDetails;
      throw new Error(`in the page: ${details.exception ? describe(details.exception) : details.text}`);
    }
    return answer.result.value;
  }

  async keyDown(name) {
    const {key, code, keyCode, text} = keys[name];
    await this.call('Input.dispatchKeyEvent', {
      type: text ? 'keyDown' : 'rawKeyDown', key, code, windowsVirtualKeyCode: keyCode, text, unmodifiedText: text,
    });
  }
  async keyUp(name) {
    const {key, code, keyCode} = keys[name];
    await this.call('Input.dispatchKeyEvent', {type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode});
  }

  async touchStart(x, y) {
    await this.call('Input.dispatchTouchEvent', {
      type: 'touchStart', touchPoints: [{x: Math.round(x), y: Math.round(y), id: 1, radiusX: 0.5, radiusY: 0.5, force: 0.5}],
    });
  }
  async touchEnd() {
    await this.call('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }

  // The page as it shows, a PNG.
  async screenshot() {
    const {data} = await this.call('Page.captureScreenshot', {format: 'png'});
    return Buffer.from(data, 'base64');
  }

  async close() {
    await this.connection.call('Target.closeTarget', {targetId: this.targetId});
  }
}

export class Browser {
  constructor(child, connection) {
    this.child = child;
    this.connection = connection;
  }

  async newPage() {
    const {targetId} = await this.connection.call('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.connection.call('Target.attachToTarget', {targetId, flatten: true});
    return new Page(this.connection, targetId, sessionId);
  }

  // Asks the browser to end, and ends it if it has not within a few seconds.
  async close() {
    if (this.child.exitCode !== null) return;
    const exited = new Promise(resolve => this.child.once('exit', resolve));
    this.connection.call('Browser.close').catch(() => {});
    if (await Promise.race([exited.then(() => true), sleep(5000).then(() => false)])) return;
    this.child.kill('SIGKILL');
    await exited;
  }
}

// Starts the browser at `executable` with `args` (the pipe is added here) and resolves once
// it answers; rejects, with the last lines it wrote, where it ends or stays silent first.
export async function launch(executable, args, {timeoutSeconds = 30} = {}) {
  const child = spawn(executable, [...args, '--remote-debugging-pipe', 'about:blank'],
                      {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
  let stderr = '';
  child.stderr.setEncoding('utf8');
  child.stderr.on('data', text => { stderr = (stderr + text).slice(-4000); });
  const connection = new Connection(message => child.stdio[3].write(message));
  child.stdio[3].on('error', () => {}); // a browser that has ended: its pending calls fail below
  child.stdio[4].setEncoding('utf8');
  child.stdio[4].on('data', chunk => connection.receive(chunk));

  const ended = new Promise(resolve => {
    child.once('error', e => resolve(e.message));
    child.once('exit', (code, signal) => resolve(`it ended (${signal || 'status ' + code})`));
  });
  ended.then(why => connection.closeAll(`the browser has gone: ${why}`));
  const lastLines = () => stderr.trim().split('\n').slice(-3).join(' | ');
  const answered = connection.call('Browser.getVersion').then(() => null, e => e.message);
  const why = await Promise.race([
    answered,
    ended,
    sleep(timeoutSeconds * 1000).then(() => `no answer within ${timeoutSeconds} s`),
  ]);
  if (why) {
    if (child.exitCode === null) child.kill('SIGKILL');
    throw new Error(`${why}${lastLines() ? ': ' + lastLines() : ''}`);
  }
  return new Browser(child, connection);
}
