// The page around the game: it checks for WebGL, shows the loading bar, fetches the game's
// files in packs (web/tools/publish.mjs), sizes the canvas, and does what the game asks of
// the page (web/library.js): sound through Web Audio, the grown-ups' dialog, offering the
// photo, opening a page. It also offers full screen, asks for a phone held sideways to be
// turned upright (the game waits meanwhile) and lets the service worker keep the game for
// offline visits. The game's log lines reach the console only with ?log. Address options of
// the test build (publish.mjs --test-hooks; the published page has none):
//   ?script=URL   play that scripted session at the fixed step (shots stay in /session)
//   ?stepped      frames only when makeoverPage.advance() is called
'use strict';

(function () {
  // What the build published: the program, its WebAssembly and the packs, by hashed name.
  const kBuild = null;
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const started = performance.now();

  // The shapes the game lays itself out for: from 9:16 (a phone) to 3:4 (a tablet). The
  // canvas takes the window's shape between them and the nearest of them outside.
  const kNarrowest = 9 / 16;
  const kWidest = 3 / 4;

  const page = {
    log: [],
    offered: [],
    opened: [],
    firstFrameMs: null,
    session: null,
    running: false,
  };
  window.makeoverPage = page;

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  function showNoWebGL() {
    document.getElementById('loading').hidden = true;
    document.getElementById('no-webgl').hidden = false;
    canvas.hidden = true;
  }

  function layout() {
    const w = window.innerWidth;
    const h = window.innerHeight;
    const aspect = Math.min(Math.max(w / h, kNarrowest), kWidest);
    let cssW = w;
    let cssH = h;
    if (w / h > aspect) cssW = h * aspect; else cssH = w / aspect;
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = cssW + 'px';
    canvas.style.height = cssH + 'px';
    canvas.width = Math.round(cssW * ratio);
    canvas.height = Math.round(cssH * ratio);
    if (page.running) Module._makeover_resized();
  }

  // --- sound -----------------------------------------------------------------------------
  // One voice is one sound playing: it can pause (keeping its place) and resume, and it
  // starts once its file is decoded unless it was paused or stopped meanwhile.
  class Voice {
    constructor(audio, path, loop, rate, output) {
      this.audio = audio;
      this.loop = loop;
      this.rate = rate > 0 ? rate : 1;
      this.output = output;
      this.buffer = null;
      this.source = null;
      this.offset = 0;
      this.startedAt = 0;
      this.paused = false;
      this.stopped = false;
      this.onFinished = null;
      audio.decoded(path).then((buffer) => {
        if (!buffer || this.stopped) return;
        this.buffer = buffer;
        if (!this.paused) this.begin();
      });
    }
    begin() {
      const ctx = this.audio.ctx;
      const source = ctx.createBufferSource();
      source.buffer = this.buffer;
      source.loop = this.loop;
      source.playbackRate.value = this.rate;
      source.connect(this.output);
      const at = this.offset % this.buffer.duration;
      source.onended = () => {
        if (source !== this.source) return;
        this.source = null;
        this.stopped = true;
        if (this.onFinished) this.onFinished();
      };
      source.start(0, at);
      this.startedAt = ctx.currentTime - at / this.rate;
      this.source = source;
    }
    halt() {
      if (!this.source) return;
      const source = this.source;
      this.source = null;
      source.onended = null;
      source.stop();
    }
    pause() {
      if (this.paused || this.stopped) return;
      this.paused = true;
      if (this.source) this.offset = (this.audio.ctx.currentTime - this.startedAt) * this.rate;
      this.halt();
    }
    resume() {
      if (!this.paused || this.stopped) return;
      this.paused = false;
      if (this.buffer) this.begin();
    }
    stop() {
      this.stopped = true;
      this.halt();
    }
    get sounding() { return !!this.source; }
  }

  const audio = {
    ctx: null,
    music: null,
    effects: new Map(),
    buffers: new Map(),
    failed: [],
    open() {
      if (this.ctx) return true;
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return false;
      this.ctx = new Context();
      this.musicGain = this.ctx.createGain();
      this.musicGain.connect(this.ctx.destination);
      this.effectsGain = this.ctx.createGain();
      this.effectsGain.connect(this.ctx.destination);
      return true;
    },
    unlockedBy: null,
    // Browsers start sound only from a touch, a click or a key.
    unlock(type) {
      if (!this.unlockedBy) this.unlockedBy = type;
      if (this.open() && this.ctx.state !== 'running') this.ctx.resume();
    },
    decoded(path) {
      if (!this.buffers.has(path)) {
        const bytes = Module.FS.readFile(path);
        const copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
        this.buffers.set(path, this.ctx.decodeAudioData(copy).catch((e) => {
          this.failed.push(path);
          console.warn('[audio] cannot decode ' + path + ': ' + e);
          return null;
        }));
      }
      return this.buffers.get(path);
    },
    playMusic(path, loop) {
      if (!this.open()) return;
      this.stopMusic();
      this.music = new Voice(this, path, loop, 1, this.musicGain);
    },
    pauseMusic() { if (this.music) this.music.pause(); },
    resumeMusic() { if (this.music) this.music.resume(); },
    stopMusic() {
      if (this.music) this.music.stop();
      this.music = null;
    },
    playEffect(id, path, loop, rate, pan, gain) {
      if (!this.open()) return;
      const gainNode = this.ctx.createGain();
      gainNode.gain.value = Math.min(Math.max(gain, 0), 1);
      let input = gainNode;
      if (this.ctx.createStereoPanner) {
        const panner = this.ctx.createStereoPanner();
        panner.pan.value = Math.min(Math.max(pan, -1), 1);
        gainNode.connect(panner);
        panner.connect(this.effectsGain);
      } else {
        gainNode.connect(this.effectsGain);
      }
      const voice = new Voice(this, path, loop, rate, input);
      voice.onFinished = () => this.effects.delete(id);
      this.effects.set(id, voice);
    },
    stopEffect(id) {
      const voice = this.effects.get(id);
      if (!voice) return;
      voice.stop();
      this.effects.delete(id);
    },
    pauseEffects() { for (const v of this.effects.values()) v.pause(); },
    resumeEffects() { for (const v of this.effects.values()) v.resume(); },
    // A paused voice stays among the effects (it has not ended) until resumed or stopped.
    effectsPaused() {
      for (const v of this.effects.values()) if (v.paused && !v.stopped) return true;
      return false;
    },
    setEffectsVolume(volume) {
      if (this.open()) this.effectsGain.gain.value = volume;
    },
    // What is sounding now, for tests and for a curious parent's console.
    report() {
      return {
        state: this.ctx ? this.ctx.state : 'none',
        unlockedBy: this.unlockedBy,
        music: this.music ? { sounding: this.music.sounding, paused: this.music.paused } : null,
        effects: Array.from(this.effects.values()).filter((v) => v.sounding).length,
        decoded: this.buffers.size,
        failed: this.failed.slice(),
        effectsVolume: this.effectsGain ? this.effectsGain.gain.value : null,
      };
    },
  };
  page.audio = audio;
  for (const type of ['pointerdown', 'touchend', 'keydown']) {
    window.addEventListener(type, () => audio.unlock(type), { capture: true, passive: true });
  }

  // --- the grown-ups' dialog ------------------------------------------------------------
  // The game asks the question and judges it (host/DialogGate): the page only shows what
  // it is told, and reports each digit picked and the dialog's closing.
  const gateBox = document.getElementById('gate');
  const gateDigits = document.getElementById('gate-digits');
  const gate = {
    show(title, text, digits) {
      const opening = gateBox.hidden;
      document.getElementById('gate-title').textContent = title;
      document.getElementById('gate-text').textContent = text;
      gateDigits.hidden = !digits;
      gateBox.hidden = false;
      if (opening || !digits) (digits ? gateDigits.firstChild : gateClose).focus();
    },
    hide() {
      if (gateBox.hidden) return;
      gateBox.hidden = true;
      canvas.focus();
    },
    pick(digit) {
      if (gate.open && !gateDigits.hidden) Module._makeover_gate_digit(digit);
    },
    close() {
      if (gate.open) Module._makeover_gate_closed();
    },
    get open() { return !gateBox.hidden; },
  };
  page.gate = gate;
  // A telephone's keypad: 1 to 9 in rows, 0 below the middle.
  for (const digit of [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = String(digit);
    b.dataset.digit = String(digit);
    b.addEventListener('click', () => gate.pick(digit));
    gateDigits.appendChild(b);
  }
  const gateClose = document.getElementById('gate-close');
  gateClose.addEventListener('click', () => gate.close());
  // The keyboard's digits pick as the buttons do, and reach nothing else meanwhile.
  window.addEventListener('keydown', (e) => {
    if (!gate.open || !/^[0-9]$/.test(e.key)) return;
    e.stopImmediatePropagation();
    e.preventDefault();
    gate.pick(Number(e.key));
  }, { capture: true });
  // Escape closes the dialog and is not the game's back key meanwhile: neither its press
  // nor its release reaches the game (which goes back on the release).
  let escapeTaken = false;
  window.addEventListener('keydown', (e) => {
    if (!gate.open || e.key !== 'Escape') return;
    e.stopImmediatePropagation();
    e.preventDefault();
    escapeTaken = true;
    gate.close();
  }, { capture: true });
  window.addEventListener('keyup', (e) => {
    if (!escapeTaken || e.key !== 'Escape') return;
    e.stopImmediatePropagation();
    e.preventDefault();
    escapeTaken = false;
  }, { capture: true });

  // The browser's back (button or gesture) is the game's back key: the page keeps one
  // history entry of its own ahead, and going back from it reaches the game. The entry is
  // added only from a touch, a click or a key (browsers skip entries a page adds without
  // one), and again after each use, so a player who keeps going back leaves the page.
  let backArmed = false;
  function armBack() {
    if (backArmed || !page.running) return;
    history.pushState({ makeover: true }, '');
    backArmed = true;
  }
  for (const type of ['pointerdown', 'keydown']) {
    window.addEventListener(type, armBack, { capture: true, passive: true });
  }
  window.addEventListener('popstate', () => {
    if (!backArmed) return;
    backArmed = false;
    if (gate.open) gate.close(); else Module._makeover_back();
  });

  page.openPage = (url) => {
    page.opened.push(url);
    window.open(url, '_blank', 'noopener');
  };

  // --- the photo --------------------------------------------------------------------------
  function download(file) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = file.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  page.offerPhoto = (path, name) => {
    const bytes = Module.FS.readFile(path);
    const file = new File([bytes], name, { type: 'image/png' });
    page.offered.push({ name, size: bytes.length });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], title: 'Makeover' }).catch(() => download(file));
    } else {
      download(file);
    }
  };

  // --- tests: stepped frames, files, positions --------------------------------------------
  // test hooks {
  page.advance = (frames, shotPath) =>
    Module.ccall('makeover_advance', 'number', ['number', 'string'], [frames, shotPath || '']) === 1;
  page.stepMilliseconds = () => Module._makeover_step_milliseconds();
  page.toPage = (x, y) => {
    const xy = Module._malloc(8);
    Module._makeover_to_page(x, y, xy);
    const rect = canvas.getBoundingClientRect();
    const p = { x: rect.left + Module.getValue(xy, "float"), y: rect.top + Module.getValue(xy + 4, "float") };
    Module._free(xy);
    return p;
  };
  page.listFiles = (dir) => Module.FS.readdir(dir).filter((n) => n !== '.' && n !== '..');
  page.readFile = (path) => {
    const bytes = Module.FS.readFile(path);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  };
  // } test hooks

  page.firstFrame = () => {
    page.firstFrameMs = performance.now() - started;
    document.getElementById('loading').hidden = true;
    // The game is there now to be told how the phone is held.
    if (sideways) Module._makeover_sideways(1);
  };
  page.sessionEnded = (exitCode) => { page.session = { exitCode }; };

  // --- full screen, and a phone held sideways -------------------------------------------
  // The button shows where the browser lets a page go full screen and the page is not
  // already (an installed game starts so).
  const fullscreen = document.getElementById('fullscreen');
  function showFullscreenButton() {
    const standalone = matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
    fullscreen.hidden = !document.fullscreenEnabled || !!document.fullscreenElement || standalone;
  }
  fullscreen.addEventListener('click', () => {
    document.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(() => {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
      return null;
    }).catch(() => {});
  });
  document.addEventListener('fullscreenchange', showFullscreenButton);
  showFullscreenButton();

  // Sideways: a touch screen wider than high and no taller than a phone held so.
  const sidewaysPhone = matchMedia('(orientation: landscape) and (max-height: 600px)');
  const upright = document.getElementById('upright');
  let sideways = false;
  function checkSideways() {
    const now = sidewaysPhone.matches && navigator.maxTouchPoints > 0;
    upright.hidden = !now;
    if (now === sideways) return;
    sideways = now;
    if (page.running) Module._makeover_sideways(now ? 1 : 0);
  }
  sidewaysPhone.addEventListener('change', checkSideways);
  page.sideways = () => sideways;

  // --- the game's files --------------------------------------------------------------------
  // A pack (publish.mjs): "MKPACK1\n", a 32-bit little-endian index length, the index
  // (JSON: [{name, size}]), then the files one after another. Each is written into the
  // game's file system under /resources.
  const kPackMagic = 'MKPACK1\n';
  function unpack(bytes, name) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const magic = new TextDecoder().decode(bytes.subarray(0, 8));
    if (magic !== kPackMagic) throw new Error(name + ' is no pack');
    const indexLength = view.getUint32(8, true);
    const index = JSON.parse(new TextDecoder().decode(bytes.subarray(12, 12 + indexLength)));
    let at = 12 + indexLength;
    for (const entry of index) {
      if (at + entry.size > bytes.length) throw new Error(name + ' is cut short');
      Module.FS.writeFile('/resources/' + entry.name, bytes.subarray(at, at + entry.size));
      at += entry.size;
    }
  }

  // Fetches a pack, reporting its bytes as they come.
  async function fetchPack(pack, progress) {
    const response = await fetch(pack.file);
    if (!response.ok) throw new Error(pack.file + ': ' + response.status + ' ' + response.statusText);
    const bytes = new Uint8Array(pack.size);
    let got = 0;
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (got + value.length > bytes.length) throw new Error(pack.file + ' is longer than published');
      bytes.set(value, got);
      got += value.length;
      progress(value.length);
    }
    if (got !== bytes.length) throw new Error(pack.file + ' is cut short');
    return bytes;
  }

  // The packs are fetched one after another from the page's start on, so that each has the
  // whole network to itself and the splash's comes first, beside the program; each is
  // unpacked, in order, once the game's file system is there (unpackInTurn). The loading
  // bar shows the packs the game starts with.
  const fill = document.getElementById('loading-fill');
  let startingBytes = 1;
  let received = 0;
  const progress = (n) => {
    received += n;
    fill.style.width = Math.min(100, 100 * received / startingBytes) + '%';
  };
  const arriving = [];
  if (kBuild) {
    kBuild.packs.reduce((before, pack) => {
      const bytes = before.then(() => fetchPack(pack, progress));
      arriving.push(bytes);
      return bytes;
    }, Promise.resolve());
  }

  // Resolves once the first `needed` packs are in the game's files; the rest go on arriving
  // in the order the player reaches their screens.
  function unpackInTurn(needed) {
    startingBytes = kBuild.packs.slice(0, needed).reduce((n, p) => n + p.size, 0);
    progress(0);
    const unpacked = [];
    kBuild.packs.reduce((before, pack, i) => {
      const done = before.then(() => arriving[i]).then((bytes) => {
        unpack(bytes, pack.file);
        page.packs.push(pack.name);
      });
      unpacked.push(done);
      return done;
    }, Promise.resolve()).then(keepForOffline).catch((e) => failed('[page] cannot load the game: ' + e));
    return unpacked[needed - 1];
  }
  // Once everything has arrived the service worker keeps it all for visits without a
  // network. Not before: its copies then come from the browser's cache, not the network a
  // second time while the page still waits for its packs.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch((e) => {
      page.log.push('[page] no service worker: ' + e);
    });
  }

  // The game waits for a screen's pack: dots over the running screen, which they keep from
  // being touched meanwhile.
  const waitingBox = document.getElementById('waiting');
  page.waiting = (on) => { waitingBox.hidden = !on; };
  page.packs = [];
  page.packCount = kBuild ? kBuild.packs.length : 0;

  // --- start ------------------------------------------------------------------------------
  if (!hasWebGL()) {
    showNoWebGL();
    return;
  }
  layout();
  window.addEventListener('resize', layout);
  checkSideways();

  const args = [];
  let scripted = false;
  // test hooks {
  if (params.has('stepped')) args.push('--stepped');
  scripted = params.has('script') || params.has('stepped');
  // } test hooks
  const toConsole = params.has('log') || scripted;
  function print(line) {
    page.log.push(line);
    if (toConsole) console.log(line);
  }
  function failed(line) {
    print(line);
    if (!toConsole) console.warn(line);
  }
  window.Module = {
    canvas,
    arguments: args,
    print,
    printErr(line) {
      print(line);
      if (line.indexOf('no WebGL') >= 0) showNoWebGL();
    },
    locateFile(name) {
      return name === 'makeover.wasm' ? kBuild.wasm : name;
    },
    preRun: [() => {
      Module.FS.mkdir('/session');
      Module.FS.mkdir('/resources');
      // The splash's pack starts the game; a scripted session plays at the fixed step from
      // its first frame on, so it starts with every file there.
      Module.addRunDependency('packs');
      unpackInTurn(scripted ? kBuild.packs.length : 1).then(() => Module.removeRunDependency('packs')).catch((e) => {
        failed('[page] cannot load the game: ' + e);
        page.session = { exitCode: 2 };
      });
      // test hooks {
      const script = params.get('script');
      if (!script) return;
      const name = '/session/' + script.split('/').pop();
      Module.addRunDependency('script');
      fetch(script).then((r) => {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.text();
      }).then((text) => {
        Module.FS.writeFile(name, text);
        args.push('--script', name);
        Module.removeRunDependency('script');
      }).catch((e) => {
        print('[script] cannot fetch ' + script + ': ' + e);
        page.session = { exitCode: 2 };
      });
      // } test hooks
    }],
    onRuntimeInitialized() { page.running = true; },
    onAbort(what) { failed('[main] aborted: ' + what); page.session = { exitCode: 3 }; },
  };
  const loader = document.createElement('script');
  loader.src = kBuild.program;
  document.body.appendChild(loader);
})();
