// The page's side of the web window system (linked with --js-library): each top-level window of
// the program is a <canvas> on the page, its input is queued here until the program asks for it,
// and the program's idle wait sleeps here (through Asyncify) until the next input or its deadline.
//
// Every program pixel is an N x N block of device pixels, N the device pixel ratio rounded down
// (at least 1): the canvas holds the program's pixels and CSS stretches it, `pixelated`.

mergeInto(LibraryManager.library, {
  $VorkPage__postset: 'VorkPage.init();',
  $VorkPage: {
    windows: {},       // id -> { canvas, image, mirror, width, height, shown, dialog, owner }
    queue: [],         // events not yet taken by the program, each an array of TWebInputEvent's fields
    wake: null,        // resumes the program's wait, while it waits
    wakeTimer: 0,
    focus: 0,          // the window that gets the keys
    capture: 0,        // the window a pressed button went down on: it gets moves and the release
    grab: 0,           // the window (an open menu) that takes every press, move and release on the page
    cursor: 'default', // the CSS cursor over every window of the program
    buttons: 0,        // the mouse buttons held, as TWebModifier bits
    stack: 10,         // z-index of the window shown last
    popupLayer: 50000, // added to the z-index of hints and menus (the page's notices are above it)
    scale: 1,
    hidden: false,
    // The clock: the real one (performance.now(), through emscripten_get_now), or a virtual one that
    // the page moves with advanceTo(ms), for tests that compare frames of fixed moments.
    virtualClock: false,
    virtualTarget: 0,
    settledAt: -1,     // the virtual time at which the program last had nothing more to do
    waits: 0,          // sleeps of the program's idle wait
    presents: 0,       // rectangles put on canvases, and when the first was (performance.now())
    firstFrameAt: -1,

    init: function() {
      if (typeof document === 'undefined')
        return; // not on a page (node runs the tests)
      var options = Module['vork'] || {};
      VorkPage.virtualClock = !!options['virtualClock'];
      VorkPage.scale = Math.max(1, Math.floor(window.devicePixelRatio || 1));
      VorkPage.hidden = document.visibilityState === 'hidden';
      Module['vork'] = options;
      options['advanceTo'] = function(ms) {
        VorkPage.virtualTarget = Math.max(VorkPage.virtualTarget, ms);
        VorkPage.settledAt = -1;
        VorkPage.resume();
      };
      options['settledAt'] = function() { return VorkPage.settledAt; };
      options['presents'] = function() { return VorkPage.presents; };
      options['waits'] = function() { return VorkPage.waits; };
      options['firstFrameAt'] = function() { return VorkPage.firstFrameAt; };
      options['windows'] = function() {
        return Object.keys(VorkPage.windows).map(function(id) {
          var w = VorkPage.windows[id];
          return { id: +id, canvas: w.canvas, shown: w.shown, dialog: w.dialog, owner: w.owner, popup: w.popup };
        });
      };
      document.addEventListener('visibilitychange', VorkPage.onVisibility);
      document.addEventListener('keydown', function(e) { VorkPage.onKey(e, VorkPage.kinds.KeyDown); }, true);
      document.addEventListener('keyup', function(e) { VorkPage.onKey(e, VorkPage.kinds.KeyUp); }, true);
      window.addEventListener('mousedown', VorkPage.onGrabbedMouse, true);
      window.addEventListener('mousemove', VorkPage.onGrabbedMouse, true);
      window.addEventListener('mouseup', VorkPage.onGrabbedMouse, true);
      window.addEventListener('contextmenu', function(e) { if (VorkPage.grab) e.preventDefault(); }, true);
      window.addEventListener('mousemove', VorkPage.onCapturedMouse, true);
      window.addEventListener('mouseup', VorkPage.onCapturedMouse, true);
      window.addEventListener('blur', function() { VorkPage.buttons = 0; });
    },

    desktop: function() {
      var desktop = document.getElementById('desktop');
      return desktop || document.body;
    },

    // The kinds of the events the page posts: the page's own numbers (TWebEventKind in WebCalls.h
    // reads them), apart from the program's order of its event kinds.
    kinds: { MouseDown: 0, MouseUp: 1, MouseMove: 2, KeyDown: 3, KeyUp: 4, CloseRequest: 5, Resized: 6,
             Exposed: 7, Concealed: 8, Quit: 9, MouseLeave: 10 },
    // TPopupKind's values, in its order.
    popups: { None: 0, Hint: 1, Menu: 2 },

    post: function(kind, id, x, y, button, clicks, modifiers, code) {
      VorkPage.queue.push([kind, id, x, y, button, clicks, modifiers, code || '']);
      VorkPage.resume();
    },

    resume: function() {
      var wake = VorkPage.wake;
      if (!wake)
        return;
      VorkPage.wake = null;
      clearTimeout(VorkPage.wakeTimer);
      wake();
    },

    modifiers: function(e) {
      return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | VorkPage.buttons;
    },

    buttonBits: function(buttons) {
      return ((buttons & 1) ? 8 : 0) | ((buttons & 2) ? 16 : 0) | ((buttons & 4) ? 32 : 0);
    },

    // The browser's button numbers (0 left, 1 middle, 2 right) as TMouseButton (left, right, middle).
    button: function(browserButton) { return browserButton === 2 ? 1 : browserButton === 1 ? 2 : 0; },

    // A mouse position in the window's own pixels, wherever the event happened.
    point: function(w, e) {
      var box = w.canvas.getBoundingClientRect();
      var x = (e.clientX - box.left) * w.width / (box.width || 1);
      var y = (e.clientY - box.top) * w.height / (box.height || 1);
      return [Math.floor(x), Math.floor(y)];
    },

    onMouse: function(id, e) {
      var w = VorkPage.windows[id];
      if (!w || (VorkPage.capture && VorkPage.capture !== id))
        return;
      e.preventDefault();
      var p = VorkPage.point(w, e);
      if (e.type === 'mousedown') {
        VorkPage.buttons = VorkPage.buttonBits(e.buttons);
        VorkPage.capture = id;
        VorkPage.setFocus(id);
        // The browser's own double-click timing: every second press of a run of clicks is a double.
        VorkPage.post(VorkPage.kinds.MouseDown, id, p[0], p[1], VorkPage.button(e.button), VorkPage.clicks(e),
                      VorkPage.modifiers(e));
      } else if (e.type === 'mousemove' && !VorkPage.capture) {
        VorkPage.buttons = VorkPage.buttonBits(e.buttons);
        VorkPage.post(VorkPage.kinds.MouseMove, id, p[0], p[1], 0, 1, VorkPage.modifiers(e));
      }
    },

    // The browser's own double-click timing: every second press of a run of clicks is a double.
    clicks: function(e) { return e.detail >= 2 && e.detail % 2 === 0 ? 2 : 1; },

    // The pointer left a window's canvas; while a button holds it there, it leaves at the release.
    onLeave: function(id) {
      if (VorkPage.capture !== id && !VorkPage.grab && VorkPage.windows[id])
        VorkPage.post(VorkPage.kinds.MouseLeave, id, 0, 0, 0, 1, 0);
    },

    // While a menu is open every press, move and release on the page is the menu's, in its own
    // pixels wherever it happened (a press outside it closes it); nothing under it sees them.
    onGrabbedMouse: function(e) {
      var id = VorkPage.grab;
      var w = VorkPage.windows[id];
      if (!w)
        return;
      e.preventDefault();
      e.stopPropagation();
      var p = VorkPage.point(w, e);
      VorkPage.buttons = VorkPage.buttonBits(e.buttons);
      if (e.type === 'mousedown')
        VorkPage.post(VorkPage.kinds.MouseDown, id, p[0], p[1], VorkPage.button(e.button), VorkPage.clicks(e),
                      VorkPage.modifiers(e));
      else if (e.type === 'mouseup')
        VorkPage.post(VorkPage.kinds.MouseUp, id, p[0], p[1], VorkPage.button(e.button), 1, VorkPage.modifiers(e));
      else
        VorkPage.post(VorkPage.kinds.MouseMove, id, p[0], p[1], 0, 1, VorkPage.modifiers(e));
    },

    // Moves and the release of a pressed button go to the window the press went to, inside or not.
    onCapturedMouse: function(e) {
      var id = VorkPage.capture;
      var w = VorkPage.windows[id];
      if (!w)
        return;
      var p = VorkPage.point(w, e);
      VorkPage.buttons = VorkPage.buttonBits(e.buttons);
      if (e.type === 'mouseup') {
        if (!e.buttons)
          VorkPage.capture = 0;
        VorkPage.post(VorkPage.kinds.MouseUp, id, p[0], p[1], VorkPage.button(e.button), 1, VorkPage.modifiers(e));
        if (!VorkPage.capture && e.target !== w.canvas)
          VorkPage.onLeave(id);
      } else {
        VorkPage.post(VorkPage.kinds.MouseMove, id, p[0], p[1], 0, 1, VorkPage.modifiers(e));
      }
    },

    onKey: function(e, kind) {
      var id = VorkPage.focus;
      if (!VorkPage.windows[id])
        return;
      // The browser keeps its own reload and developer keys; the program gets the rest, Alt and
      // Alt+letters included (which would otherwise open the browser's menus).
      if (e.code === 'F5' || e.code === 'F12')
        return;
      e.preventDefault();
      VorkPage.post(kind, id, 0, 0, 0, 1, VorkPage.modifiers(e), e.code);
    },

    onVisibility: function() {
      var hidden = document.visibilityState === 'hidden';
      if (hidden === VorkPage.hidden)
        return;
      VorkPage.hidden = hidden;
      for (var id in VorkPage.windows)
        if (VorkPage.windows[id].shown)
          VorkPage.post(hidden ? VorkPage.kinds.Concealed : VorkPage.kinds.Exposed, +id, 0, 0, 0, 1, 0);
    },

    setFocus: function(id) {
      VorkPage.focus = id;
    },

    // The window on top that is shown: it gets the keys when the focused one goes.
    topWindow: function() {
      var top = 0, z = -1;
      for (var id in VorkPage.windows) {
        var w = VorkPage.windows[id];
        if (w.shown && w.z > z) { z = w.z; top = +id; }
      }
      return top;
    },

    // A shown modal box covers the page below it with a pane that takes the clicks meant for the
    // windows under it.
    updateModalPane: function() {
      var pane = document.getElementById('vork-modal-pane');
      var modalZ = -1;
      for (var id in VorkPage.windows) {
        var w = VorkPage.windows[id];
        if (w.shown && w.dialog && w.z > modalZ)
          modalZ = w.z;
      }
      if (modalZ < 0) {
        if (pane)
          pane.remove();
        return;
      }
      if (!pane) {
        pane = document.createElement('div');
        pane.id = 'vork-modal-pane';
        pane.style.cssText = 'position:fixed;left:0;top:0;right:0;bottom:0;';
        pane.addEventListener('mousedown', function(e) { e.preventDefault(); });
        document.body.appendChild(pane);
      }
      pane.style.zIndex = String(modalZ - 1);
    },

    // Page pixels (CSS pixels) per program pixel.
    pagePixels: function() { return VorkPage.scale / (window.devicePixelRatio || 1); },

    // Places the canvas, and keeps its client origin (w.x, w.y) in program pixels.
    place: function(w) {
      var s = VorkPage.pagePixels();
      var style = w.canvas.style;
      style.width = (w.width * s) + 'px';
      style.height = (w.height * s) + 'px';
      if (w.centered) {
        var left = Math.max(0, (window.innerWidth - w.width * s) / 2);
        var top = Math.max(0, (window.innerHeight - w.height * s) / 2);
        w.x = Math.floor((left + window.scrollX) / s);
        w.y = Math.floor((top + window.scrollY) / s);
      } else {
        w.x = w.left;
        w.y = w.top;
      }
      style.left = (w.x * s) + 'px';
      style.top = (w.y * s) + 'px';
    },
  },

  vork_web_virtual_clock__deps: ['$VorkPage'],
  vork_web_virtual_clock: function() { return VorkPage.virtualClock ? 1 : 0; },

  vork_web_virtual_target__deps: ['$VorkPage'],
  vork_web_virtual_target: function() { return VorkPage.virtualTarget; },

  vork_web_settled__deps: ['$VorkPage'],
  vork_web_settled: function(now) { VorkPage.settledAt = now; },

  vork_web_hidden__deps: ['$VorkPage'],
  vork_web_hidden: function() { return VorkPage.hidden ? 1 : 0; },

  vork_web_create_window__deps: ['$VorkPage'],
  vork_web_create_window: function(id, left, top, width, height, centered, dialog, owner, popup) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.className = dialog ? 'vork-window vork-dialog'
                     : popup === VorkPage.popups.Hint ? 'vork-window vork-hint'
                     : popup === VorkPage.popups.Menu ? 'vork-window vork-menu' : 'vork-window';
    canvas.dataset.windowId = String(id);
    canvas.style.cssText = 'position:absolute;display:none;image-rendering:pixelated;outline:none;';
    canvas.style.cursor = VorkPage.cursor;
    // A hint is only something to read: the pointer goes through it to what lies under it.
    if (popup === VorkPage.popups.Hint)
      canvas.style.pointerEvents = 'none';
    canvas.addEventListener('mousedown', function(e) { VorkPage.onMouse(id, e); });
    canvas.addEventListener('mousemove', function(e) { VorkPage.onMouse(id, e); });
    canvas.addEventListener('mouseleave', function() { VorkPage.onLeave(id); });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    var w = { canvas: canvas, context: canvas.getContext('2d'), image: null, width: width, height: height,
              left: left, top: top, centered: !!centered && !popup, dialog: !!dialog, owner: owner,
              popup: popup, shown: false, z: 0, x: 0, y: 0 };
    VorkPage.windows[id] = w;
    VorkPage.place(w);
    VorkPage.desktop().appendChild(canvas);
  },

  vork_web_destroy_window__deps: ['$VorkPage'],
  vork_web_destroy_window: function(id) {
    var w = VorkPage.windows[id];
    if (!w)
      return;
    w.canvas.remove();
    delete VorkPage.windows[id];
    if (VorkPage.capture === id)
      VorkPage.capture = 0;
    if (VorkPage.grab === id)
      VorkPage.grab = 0;
    if (VorkPage.focus === id)
      VorkPage.setFocus(VorkPage.topWindow());
    VorkPage.updateModalPane();
  },

  vork_web_show_window__deps: ['$VorkPage'],
  vork_web_show_window: function(id, shown) {
    var w = VorkPage.windows[id];
    if (!w || w.shown === !!shown)
      return;
    w.shown = !!shown;
    w.canvas.style.display = shown ? 'block' : 'none';
    if (shown) {
      // Hints and menus stay above every window, as they do on a desktop.
      w.z = ++VorkPage.stack + (w.popup ? VorkPage.popupLayer : 0);
      w.canvas.style.zIndex = String(w.z);
      // A window of its own or a box takes the keys; a hint or a menu never does, and another
      // window's leaves them with that window.
      if (!w.popup && (!w.owner || w.dialog || !VorkPage.windows[VorkPage.focus]))
        VorkPage.setFocus(id);
    } else {
      if (VorkPage.focus === id)
        VorkPage.setFocus(VorkPage.topWindow());
      if (VorkPage.grab === id)
        VorkPage.grab = 0;
    }
    VorkPage.updateModalPane();
    if (shown && VorkPage.hidden)
      VorkPage.post(VorkPage.kinds.Concealed, id, 0, 0, 0, 1, 0);
  },

  vork_web_set_caption__deps: ['$VorkPage'],
  vork_web_set_caption: function(id, caption) {
    var w = VorkPage.windows[id];
    if (!w)
      return;
    w.canvas.title = '';
    w.canvas.setAttribute('aria-label', UTF8ToString(caption));
    if (!w.owner)
      document.title = UTF8ToString(caption);
  },

  // The pointer's shape over every window of the program (WebCursors.cpp names it).
  vork_web_set_cursor__deps: ['$VorkPage'],
  vork_web_set_cursor: function(cssName) {
    VorkPage.cursor = UTF8ToString(cssName);
    for (var id in VorkPage.windows)
      VorkPage.windows[id].canvas.style.cursor = VorkPage.cursor;
  },

  vork_web_move_window__deps: ['$VorkPage'],
  vork_web_move_window: function(id, left, top) {
    var w = VorkPage.windows[id];
    if (!w)
      return;
    w.left = left;
    w.top = top;
    w.centered = false;
    VorkPage.place(w);
  },

  vork_web_window_origin__deps: ['$VorkPage'],
  vork_web_window_origin: function(id, origin) {
    var w = VorkPage.windows[id];
    HEAP32[origin >> 2] = w ? w.x : 0;
    HEAP32[(origin >> 2) + 1] = w ? w.y : 0;
  },

  // The page's view is the screen: windows, hints and menus are kept inside it.
  vork_web_work_area__deps: ['$VorkPage'],
  vork_web_work_area: function(area) {
    var s = VorkPage.pagePixels();
    var left = typeof window === 'undefined' ? 0 : Math.floor(window.scrollX / s);
    var top = typeof window === 'undefined' ? 0 : Math.floor(window.scrollY / s);
    var width = typeof window === 'undefined' ? 1024 : Math.floor(window.innerWidth / s);
    var height = typeof window === 'undefined' ? 768 : Math.floor(window.innerHeight / s);
    HEAP32[area >> 2] = left;
    HEAP32[(area >> 2) + 1] = top;
    HEAP32[(area >> 2) + 2] = left + width;
    HEAP32[(area >> 2) + 3] = top + height;
  },

  vork_web_grab_pointer__deps: ['$VorkPage'],
  vork_web_grab_pointer: function(id, grab) {
    if (grab) {
      VorkPage.grab = id;
      VorkPage.capture = 0;
    } else if (VorkPage.grab === id) {
      VorkPage.grab = 0;
    }
  },

  vork_web_resize_window__deps: ['$VorkPage'],
  vork_web_resize_window: function(id, width, height) {
    var w = VorkPage.windows[id];
    if (!w)
      return;
    w.width = width;
    w.height = height;
    w.canvas.width = width;
    w.canvas.height = height;
    w.image = null;
    VorkPage.place(w);
  },

  // Puts the rectangle (x, y, width, height) of the window's RGBA mirror (its whole client area,
  // `pixels` in wasm memory) on its canvas.
  vork_web_present__deps: ['$VorkPage'],
  vork_web_present: function(id, pixels, x, y, width, height) {
    var w = VorkPage.windows[id];
    if (!w || w.width === 0 || w.height === 0)
      return;
    var bytes = w.width * w.height * 4;
    // A view of wasm memory; made again when the memory grew (the old buffer is then detached) or
    // the mirror moved.
    if (!w.image || w.image.data.buffer !== HEAPU8.buffer || w.imagePixels !== pixels) {
      w.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, bytes), w.width, w.height);
      w.imagePixels = pixels;
    }
    w.context.putImageData(w.image, 0, 0, x, y, width, height);
    ++VorkPage.presents;
    if (VorkPage.firstFrameAt < 0)
      VorkPage.firstFrameAt = performance.now();
  },

  // Takes the next queued event into `fields` (kind, window, x, y, button, clicks, modifiers) and
  // its key code into `code` (`codeSize` bytes); 0 when there is none.
  vork_web_take_event__deps: ['$VorkPage'],
  vork_web_take_event: function(fields, code, codeSize) {
    var event = VorkPage.queue.shift();
    if (!event)
      return 0;
    for (var i = 0; i < 7; ++i)
      HEAP32[(fields >> 2) + i] = event[i];
    stringToUTF8(event[7], code, codeSize);
    return 1;
  },

  // Sleeps until an event is queued, the page moves the virtual clock, or `milliseconds` have passed
  // (a negative value: no limit). Resumed through Asyncify.
  vork_web_wait__deps: ['$VorkPage'],
  vork_web_wait: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) {
      ++VorkPage.waits;
      if (VorkPage.queue.length) {
        wakeUp();
        return;
      }
      VorkPage.wake = wakeUp;
      if (milliseconds >= 0)
        VorkPage.wakeTimer = setTimeout(VorkPage.resume, milliseconds);
    });
  },

  // Copies the page's option `name` (Module.vork[name], as text) into `value`; its length, or 0.
  vork_web_page_option__deps: ['$VorkPage'],
  vork_web_page_option: function(name, value, valueSize) {
    var option = (Module['vork'] || {})[UTF8ToString(name)];
    if (option === undefined || option === null || typeof option === 'function')
      return 0;
    return stringToUTF8(String(option), value, valueSize);
  },

  vork_web_program_ended__deps: ['$VorkPage'],
  vork_web_program_ended: function(status) {
    var ended = (Module['vork'] || {})['onEnded'];
    if (ended)
      ended(status);
  },

  // The information sound: the desktop's tone (880 Hz, 120 ms, soft attack and release) through Web
  // Audio. Browsers start audio only after the person has used the page; before that it is silent.
  vork_web_beep__deps: ['$VorkPage'],
  vork_web_beep: function() {
    var AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext)
      return;
    if (!VorkPage.audio)
      VorkPage.audio = new AudioContext();
    var audio = VorkPage.audio;
    if (audio.state === 'suspended')
      audio.resume();
    var start = audio.currentTime;
    var tone = audio.createOscillator();
    var gain = audio.createGain();
    tone.frequency.value = 880;
    gain.gain.setValueAtTime(0, start);
    gain.gain.linearRampToValueAtTime(0.3, start + 0.008);
    gain.gain.setValueAtTime(0.3, start + 0.070);
    gain.gain.linearRampToValueAtTime(0, start + 0.120);
    tone.connect(gain);
    gain.connect(audio.destination);
    tone.start(start);
    tone.stop(start + 0.120);
  },
});
