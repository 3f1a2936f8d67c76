// Starts a program of the web build on its page: vorkStart('intro.js'). The query is the program's
// command line (?QZ) and its options (?clock=virtual&seed=1997: name=value pairs, in Module.vork);
// the page says what to do when the browser has no WebAssembly, and offers to start the program
// again once it has ended.
'use strict';

function vorkStart(script) {
  var status = document.getElementById('status');
  function say(text) {
    status.textContent = text;
    status.hidden = false;
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    say('This browser cannot run WebAssembly. Open the page in a current Firefox, Chromium or Safari, ' +
        'or with WebAssembly switched on in the browser\'s settings.');
    return;
  }
  var argumentsOfProgram = [];
  var options = {};
  location.search.slice(1).split('&').filter(Boolean).forEach(function(part) {
    var text = decodeURIComponent(part.replace(/\+/g, ' '));
    var equals = text.indexOf('=');
    if (equals < 0)
      argumentsOfProgram.push(text);
    else
      options[text.slice(0, equals)] = text.slice(equals + 1);
  });
  options.virtualClock = options.clock === 'virtual';
  options.ended = false;
  options.onEnded = function(code) {
    options.ended = true;
    options.exitStatus = code;
    var ended = document.getElementById('ended');
    ended.hidden = false;
    document.getElementById('again').focus();
  };
  document.getElementById('again').addEventListener('click', function() { location.reload(); });
  window.Module = {
    arguments: argumentsOfProgram,
    vork: options,
    print: function(text) { console.log(text); },
    printErr: function(text) { console.error(text); },
    onAbort: function(what) { say('The program stopped: ' + what); },
  };
  var loader = document.createElement('script');
  loader.src = script;
  loader.onerror = function() { say('Cannot load ' + script + ': serve this folder with a web server.'); };
  document.body.appendChild(loader);
}
