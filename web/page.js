// The page around the game: downloads the game and its data with a loading bar, starts it
// at the window's shape with the settings of the page's address, shows the game's log in
// the browser's console, and offers fullscreen and a hint to turn a phone held upright.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('loading-fill');
  const status = document.getElementById('loading-text');
  const fullscreen = document.getElementById('fullscreen');
  const query = new URLSearchParams(location.search);

  // The page's own few words, in the languages of the game.
  const words = {
    en: ['Loading', 'Turn your phone sideways', 'Fullscreen', 'The game cannot start', 'Play again'],
    ru: ['Загрузка', 'Поверните телефон горизонтально', 'Во весь экран', 'Игра не может запуститься', 'Играть снова'],
    uk: ['Завантаження', 'Поверніть телефон горизонтально', 'На весь екран', 'Гра не може запуститися', 'Грати знову'],
    it: ['Caricamento', 'Ruota il telefono in orizzontale', 'Schermo intero', 'Il gioco non può partire', 'Gioca ancora'],
    pt: ['Carregando', 'Gire o celular na horizontal', 'Tela cheia', 'O jogo não pode iniciar', 'Jogar de novo'],
    cs: ['Načítání', 'Otočte telefon na šířku', 'Celá obrazovka', 'Hru nelze spustit', 'Hrát znovu'],
    de: ['Wird geladen', 'Dreh das Handy quer', 'Vollbild', 'Das Spiel kann nicht starten', 'Noch einmal spielen'],
    es: ['Cargando', 'Gira el teléfono en horizontal', 'Pantalla completa', 'El juego no puede iniciarse', 'Jugar otra vez'],
    fr: ['Chargement', 'Tournez le téléphone à l’horizontale', 'Plein écran', 'Le jeu ne peut pas démarrer', 'Rejouer'],
    zh: ['加载中', '请横向握持手机', '全屏', '游戏无法启动', '再玩一次'],
  };
  const language = (query.get('lang') || navigator.language || 'en').toLowerCase().slice(0, 2);
  const [loadingWord, turnWord, fullscreenWord, failedWord, againWord] =
      words[language === 'be' ? 'ru' : language] || words.en;
  document.documentElement.lang = language;
  status.textContent = loadingWord;
  document.getElementById('turn-text').textContent = turnWord;
  const again = document.getElementById('again');
  again.textContent = againWord;
  again.addEventListener('click', () => location.reload());
  fullscreen.title = fullscreenWord;
  fullscreen.setAttribute('aria-label', fullscreenWord);

  function fail(why) {
    loading.classList.remove('done');
    loading.classList.add('failed');
    status.textContent = failedWord + ': ' + why;
  }

  // The game's picture takes its shape at start, as the phone held sideways would give it;
  // afterwards the canvas follows the window and the picture scales within it.
  function pictureSize() {
    const w = Math.round(Math.max(innerWidth, innerHeight));
    const h = Math.round(Math.min(innerWidth, innerHeight));
    return Math.max(w, 160) + 'x' + Math.max(h, 120);
  }

  // The address's settings: ?lang=de, ?world=2&level=7, ?seed=3, ?score=5000, ?renderer=software.
  // Without a world and level the game opens where the app opens, on its consent screen.
  function gameArguments() {
    const args = ['--window', pictureSize()];
    for (const name of ['lang', 'world', 'level', 'seed', 'score', 'renderer'])
      if (query.has(name)) args.push('--' + name, query.get(name));
    return args;
  }

  // The log's lines keep their weight in the console: errors as errors. A line of the
  // program's own ("brickfire: no game content ...") means it stopped.
  function logLine(line) {
    if (line.startsWith('brickfire: ')) {
      console.error(line);
      fail(line.slice(11));
    } else if (line.startsWith('[error]')) console.error(line);
    else if (line.startsWith('[warning]')) console.warn(line);
    else console.log(line);
  }

  // Both downloads fill one bar.
  const progress = {};
  function showProgress(name, loaded, total) {
    progress[name] = {loaded, total};
    let done = 0, all = 0;
    for (const p of Object.values(progress)) {
      done += p.loaded;
      all += p.total || p.loaded;
    }
    fill.style.width = (all ? Math.min(100, (100 * done) / all) : 0) + '%';
  }

  async function download(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    const total = Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const parts = [];
    let loaded = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      parts.push(value);
      loaded += value.length;
      showProgress(url, loaded, total);
    }
    const bytes = new Uint8Array(loaded);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes.buffer;
  }

  function addScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(src + ' cannot be loaded'));
      document.body.appendChild(script);
    });
  }

  window.Module = {
    canvas,
    arguments: gameArguments(),
    print: logLine,
    printErr: logLine,
    frames: 0,  // counted by the game at every frame it shows
    onAbort: what => fail(String(what)),
    onRuntimeInitialized() {
      loading.classList.add('done');
      canvas.focus();
    },
    // The player quit (the back key on the main menu): the page stays, with a way back in.
    onGameEnded(code) {
      if (code === 0) document.getElementById('ended').classList.add('shown');
    },
  };

  async function start() {
    if (typeof WebAssembly !== 'object') throw new Error('this browser has no WebAssembly');
    const [wasm, data] = await Promise.all([download('brickfire.wasm'), download('brickfire.data')]);
    Module.wasmBinary = wasm;
    Module.getPreloadedPackage = () => data;
    await addScript('brickfire.data.js');
    await addScript('brickfire.js');
  }
  start().catch(e => {
    console.error('[error] ' + e.message);
    fail(e.message);
  });

  // Fullscreen, turned sideways where the phone allows it.
  if (!document.fullscreenEnabled) document.body.classList.add('no-fullscreen');
  fullscreen.addEventListener('click', async () => {
    try {
      await document.documentElement.requestFullscreen({navigationUI: 'hide'});
      if (screen.orientation && screen.orientation.lock)
        await screen.orientation.lock('landscape').catch(() => {});
    } catch (e) {
      console.warn('[warning] no fullscreen: ' + e.message);
    }
    canvas.focus();
  });
})();
