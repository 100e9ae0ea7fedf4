// The game's calls out to the page. Each hands its strings over and leaves the work to the
// page's own script (page/makeover.js), which owns the sound, the dialog and the downloads.
mergeInto(LibraryManager.library, {
  makeover_music_play: function (path, loop) {
    makeoverPage.audio.playMusic(UTF8ToString(path), loop !== 0);
  },
  makeover_music_pause: function () { makeoverPage.audio.pauseMusic(); },
  makeover_music_resume: function () { makeoverPage.audio.resumeMusic(); },
  makeover_music_stop: function () { makeoverPage.audio.stopMusic(); },
  makeover_effect_play: function (id, path, loop, rate, pan, gain) {
    makeoverPage.audio.playEffect(id, UTF8ToString(path), loop !== 0, rate, pan, gain);
  },
  makeover_effect_stop: function (id) { makeoverPage.audio.stopEffect(id); },
  makeover_effects_pause: function () { makeoverPage.audio.pauseEffects(); },
  makeover_effects_resume: function () { makeoverPage.audio.resumeEffects(); },
  makeover_effects_paused: function () { return makeoverPage.audio.effectsPaused() ? 1 : 0; },
  makeover_effects_volume: function (volume) { makeoverPage.audio.setEffectsVolume(volume); },

  makeover_offer_photo: function (path, name) {
    makeoverPage.offerPhoto(UTF8ToString(path), UTF8ToString(name));
  },
  makeover_gate_show: function (title, text, digits) {
    makeoverPage.gate.show(UTF8ToString(title), UTF8ToString(text), digits !== 0);
  },
  makeover_gate_hide: function () { makeoverPage.gate.hide(); },
  makeover_open_page: function (url) { makeoverPage.openPage(UTF8ToString(url)); },

  makeover_waiting: function (waiting) { makeoverPage.waiting(waiting !== 0); },
  makeover_first_frame: function () { makeoverPage.firstFrame(); },
  makeover_session_ended: function (exitCode) { makeoverPage.sessionEnded(exitCode); },
});
