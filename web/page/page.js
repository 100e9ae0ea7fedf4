// The page around the game: it checks for WebGL, shows the loading bar, sizes the canvas,
// and does what the game asks of the page (web/library.js): sound through Web Audio, the
// grown-ups' dialog, offering the photo, opening a page. Address options, for tests:
//   ?script=URL   play that scripted session at the fixed step (shots stay in /session)
//   ?stepped      frames only when makeoverPage.advance() is called
'use strict';

(function () {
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

  page.firstFrame = () => {
    page.firstFrameMs = performance.now() - started;
    document.getElementById('loading').hidden = true;
  };
  page.sessionEnded = (exitCode) => { page.session = { exitCode }; };

  // --- start ------------------------------------------------------------------------------
  if (!hasWebGL()) {
    showNoWebGL();
    return;
  }
  layout();
  window.addEventListener('resize', layout);

  const args = [];
  if (params.has('stepped')) args.push('--stepped');
  const fill = document.getElementById('loading-fill');
  function print(line) {
    page.log.push(line);
    console.log(line);
  }
  window.Module = {
    canvas,
    arguments: args,
    print,
    printErr(line) {
      print(line);
      if (line.indexOf('no WebGL') >= 0) showNoWebGL();
    },
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) fill.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
    },
    preRun: [() => {
      Module.FS.mkdir('/session');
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
    }],
    onRuntimeInitialized() { page.running = true; },
    onAbort(what) { print('[main] aborted: ' + what); page.session = { exitCode: 3 }; },
  };
  const loader = document.createElement('script');
  loader.src = 'makeover.js';
  document.body.appendChild(loader);
})();
