// The page's shell over the converter module, as qt/form1.cpp and win32/form1.cpp are the desktop
// windows' shells: it hands each box's keys to the module (web/form1.cpp), which converts through
// the core, and it shows the failure tip, tells screen readers each result, beeps and ends the
// program on Exit. Appended to the module's script, so the module's functions reach it by name.
var zolvaniShell = (function () {
  'use strict';

  var form = document.querySelector('.window');
  var ended = document.getElementById('ended');
  var unavailable = document.getElementById('unavailable');
  var restart = document.getElementById('restart');
  var tip = document.getElementById('tip');
  var announcer = document.getElementById('announcement');
  var exit = form.querySelector('button');
  var firstFocus = form.querySelector('[autofocus]');
  var boxes = [];
  form.querySelectorAll('input[data-field]').forEach(function (box) {
    boxes[Number(box.dataset.field)] = box;
  });

  // Keys typed before the module has loaded take effect in the order typed, once it has. Until an
  // Enter, the boxes take what is typed as usual, and the module sees those keys later. An Enter
  // converts the text that its box holds as it is pressed, so what is typed after it waits, kept
  // out of the boxes, and reaches them after that conversion. Where the module cannot load, what
  // waits reaches the boxes at once.
  var moduleState = 'loading';  // then 'ready' or 'failed'
  var waiting = [];
  var enterWaits = false;
  var audio = null;

  function keyPressed(field, isEnterKey, firstUnit) {
    if (moduleState === 'ready') {
      Module['_zolvani_key_press'](field, isEnterKey, firstUnit);
    } else if (moduleState === 'loading') {
      waiting.push(function () {
        keyPressed(field, isEnterKey, firstUnit);
      });
      enterWaits = enterWaits || isEnterKey === 1;
    }
  }

  function endWaiting(state) {
    moduleState = state;
    var steps = waiting;
    waiting = [];
    enterWaits = false;
    steps.forEach(function (step) {
      step();
    });
  }

  // Where nothing is selected, what a deletion removes from `text` at `caret`: the character (a
  // surrogate pair whole), the word or the rest of the line before or after it.
  function deletedPart(text, caret, type) {
    var backward = /Backward$/.test(type);
    var reach = backward ? text.slice(0, caret) : text.slice(caret);
    if (/Line/.test(type)) {
      return reach;
    }
    if (/Word/.test(type)) {
      return (backward ? /\S*\s*$/ : /^\s*\S*/).exec(reach)[0];
    }
    var character = backward ? /(?:[\uD800-\uDBFF][\uDC00-\uDFFF]|[\s\S])?$/
        : /^(?:[\uD800-\uDBFF][\uDC00-\uDFFF]|[\s\S])?/;
    return character.exec(reach)[0];
  }

  // What an edit, held back while an Enter waited, does to its box, as the browser would have done
  // it: typed, pasted or dropped text replaces the selection; a deletion removes the selection, or
  // what deletedPart gives. Undo and redo, which would undo the waiting conversion's edits out of
  // turn, are left out.
  function applyEdit(box, edit) {
    var start = box.selectionStart;
    var end = box.selectionEnd;
    if (/^insert/.test(edit.type)) {
      box.setRangeText(edit.text || '', start, end, 'end');
    } else if (/^delete/.test(edit.type)) {
      if (start === end) {
        var deleted = deletedPart(box.value, start, edit.type).length;
        if (/Backward$/.test(edit.type)) {
          start -= deleted;
        } else {
          end += deleted;
        }
      }
      box.setRangeText('', start, end, 'end');
    }
  }

  // Screen readers speak what is put into this live region. It is cleared, and the sentence is put
  // in, as a text node of its own, only after a frame has been drawn, so that the same sentence
  // twice is a change to them each time. A later announcement, or a failure, supersedes one that
  // has not been put in yet.
  var announcements = 0;

  function clearAnnouncement() {
    announcements += 1;
    announcer.textContent = '';
  }

  function announce(sentence) {
    clearAnnouncement();
    var turn = announcements;
    requestAnimationFrame(function () {
      setTimeout(function () {
        if (turn === announcements) {
          announcer.textContent = sentence;
        }
      }, 0);
    });
  }

  // The unit (a box with its label) whose tip has room of its own under it, on the reflowed layout.
  var tipRoom = null;

  function giveBackTipRoom() {
    if (tipRoom) {
      tipRoom.style.marginBottom = '';
      tipRoom = null;
    }
  }

  function hideTipText() {
    if (tip.firstChild) {
      tip.textContent = '';
    }
  }

  function hideTip() {
    hideTipText();
    giveBackTipRoom();
  }

  // A context that the browser keeps suspended, for want of a key or click of the user's, plays the
  // tone to no one; and a resumption that it refuses leaves it so. Some browsers (WebKit) allow it
  // only while the page handles the user's key, so Enter wakes it too.
  function wakeSound() {
    if (audio && audio.state === 'suspended') {
      audio.resume().catch(function () {});
    }
  }

  // A short beep where the browser lets the page make a sound; silence where it does not.
  function beep() {
    var AudioContextKind = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextKind) {
      return;
    }
    try {
      audio = audio || new AudioContextKind();
    } catch (noAudioDevice) {
      return;
    }
    wakeSound();
    var tone = audio.createOscillator();
    var volume = audio.createGain();
    tone.frequency.value = 880;
    volume.gain.value = 0.1;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.1);
  }

  // The browser's languages that are language tags. Intl refuses the whole list for one that is
  // not, such as "C", which WebKit reports under the C locale, or an empty text; with none left, it
  // takes the browser's default locale.
  function wellFormedLanguages() {
    var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    return Array.prototype.filter.call(languages, function (language) {
      try {
        return Intl.getCanonicalLocales(language).length > 0;
      } catch (notALanguageTag) {
        return false;
      }
    });
  }

  // Right under the box. On the listed layout the tip lies over the page, as the desktop windows
  // show it, not inside the window, whose edges would cut off what reaches past them: as far left
  // as the box's left edge, or further left where the window's right edge would cut the tip, and no
  // wider than the window. On the reflowed layout (style sheet: --takes-room) the rows below move
  // down to make room for it, as a phone's form shows an error, and it lines up with the box's left
  // edge, or where it does not fit beside the unit label, with the label's.
  function placeTip(box) {
    var ground = tip.offsetParent.getBoundingClientRect();
    var reflowed = getComputedStyle(tip).getPropertyValue('--takes-room').trim() === 'below';
    var area = (reflowed ? box.parentElement : form).getBoundingClientRect();
    var place = box.getBoundingClientRect();
    tip.style.top = (place.bottom - ground.top) + 'px';
    tip.style.maxWidth = area.width + 'px';
    tip.style.left = (area.left - ground.left) + 'px';
    var width = tip.getBoundingClientRect().width;
    if (reflowed) {
      if (width <= area.right - place.left) {
        tip.style.left = (place.left - ground.left) + 'px';
      }
      tipRoom = box.parentElement;
      tipRoom.style.marginBottom = Math.max(0, tip.getBoundingClientRect().bottom - area.bottom) + 'px';
      return;
    }
    tip.style.left = (area.left - ground.left + Math.max(0, Math.min(place.left - area.left, area.width - width))) + 'px';
  }

  // Scrolls the page as little as it takes to show the stretch from `top` to `bottom` (in the
  // window's coordinates) in the part of the screen that the page has, which a phone's keyboard
  // shrinks; where the stretch does not fit, its top.
  function bringIntoView(top, bottom) {
    var view = window.visualViewport;
    var shownTop = view ? view.offsetTop : 0;
    var shownBottom = shownTop + (view ? view.height : window.innerHeight);
    var by = bottom > shownBottom ? Math.min(bottom - shownBottom, top - shownTop) : Math.min(0, top - shownTop);
    if (by !== 0) {
      window.scrollBy(0, by);
    }
  }

  // The box with the focus, and the tip under it, in view: after Enter, and when the phone's
  // keyboard comes up under a box that has just taken the focus.
  function bringFocusIntoView() {
    var box = document.activeElement;
    if (boxes.indexOf(box) < 0) {
      return;
    }
    var place = box.getBoundingClientRect();
    bringIntoView(place.top, tip.firstChild ? tip.getBoundingClientRect().bottom : place.bottom);
  }

  boxes.forEach(function (box, field) {
    box.addEventListener('keydown', function (event) {
      if (event.isComposing) {
        return;
      }
      // Whatever the user types next makes an earlier failure message stale.
      hideTip();
      if (event.key === 'Enter') {
        wakeSound();
        keyPressed(field, 1, -1);
      }
    });
    // Each character reaches the module before the box applies it, also from a phone's keyboard,
    // whose key events carry no character. While an Enter waits for the module, edits wait after it
    // (but for an input method's text in the making, which the browser does not let the page hold).
    box.addEventListener('beforeinput', function (event) {
      var edit = {type: event.inputType, text: event.data};
      if (edit.text === null && event.dataTransfer) {
        edit.text = event.dataTransfer.getData('text/plain');
      }
      var typed = function () {
        if (edit.type === 'insertText' && edit.text) {
          keyPressed(field, 0, edit.text.charCodeAt(0));
        }
      };
      if (enterWaits && event.cancelable) {
        event.preventDefault();
        waiting.push(function () {
          typed();
          applyEdit(box, edit);
        });
      } else {
        typed();
      }
    });
  });

  // Tab and Shift+Tab move the focus through the focus stops in the window's order and wrap around,
  // as in the desktop windows. The page moves it itself, since browsers differ: Safari leaves
  // buttons out of Tab by default, which would leave Exit unreachable and Tab from the last box
  // out of the page. The browser's own keys for its address bar (F6, Ctrl+L) still lead out.
  var focusStops = Array.prototype.slice.call(form.querySelectorAll('input, button'));
  form.addEventListener('keydown', function (event) {
    // WebKitGTK names Shift+Tab's key "Unidentified", though its code is Tab's.
    var tab = event.key === 'Tab' || (event.key === 'Unidentified' && event.code === 'Tab');
    if (!tab || event.altKey || event.ctrlKey || event.metaKey || event.isComposing) {
      return;
    }
    var from = focusStops.indexOf(document.activeElement);
    if (from < 0) {
      return;
    }
    event.preventDefault();
    var step = event.shiftKey ? focusStops.length - 1 : 1;
    var to = focusStops[(from + step) % focusStops.length];
    // The page shows the whole stop itself: WebKit scrolls one only partly into view as it takes
    // the focus.
    to.focus({preventScroll: true});
    var place = to.getBoundingClientRect();
    bringIntoView(place.top, place.bottom);
  });

  // Labels, frames and the window's ground take no focus, and a click on them leaves it where it is.
  form.addEventListener('mousedown', function (event) {
    if (!event.target.closest('input, button')) {
      event.preventDefault();
    }
  });
  // A click anywhere takes the tip away, as a desktop window's tip goes; it never takes the click
  // itself, so a click on a box under it goes to that box. The room that it took goes once the
  // click has reached its target: a touch screen's browser finds that target after the finger is
  // lifted, and the rows below, moved up before, would send the tap to another control.
  document.addEventListener('pointerdown', hideTipText);
  document.addEventListener('click', giveBackTipRoom);
  window.addEventListener('resize', hideTip);
  // The phone's keyboard, coming up, shrinks the part of the page shown at the same zoom: the box
  // with the focus comes back into view. A pinch changes the zoom: where the user zooms is theirs,
  // and the page stays where the pinch leaves it.
  var view = window.visualViewport;
  if (view) {
    var shownScale = view.scale;
    view.addEventListener('resize', function () {
      var zoomed = view.scale !== shownScale;
      shownScale = view.scale;
      if (!zoomed) {
        bringFocusIntoView();
      }
    });
  } else {
    window.addEventListener('resize', bringFocusIntoView);
  }

  // The program ends: what was typed goes, and the window closes where the browser lets the page
  // close it (an installed app's window, a window opened by a script). A tab stays open, so the page
  // says that the program has ended and offers to start it again.
  exit.addEventListener('click', function () {
    boxes.forEach(function (box) {
      box.value = '';
    });
    hideTip();
    clearAnnouncement();
    window.close();
    if (!window.closed) {
      form.hidden = true;
      ended.hidden = false;
      restart.focus();
    }
  });
  restart.addEventListener('click', function () {
    ended.hidden = true;
    form.hidden = false;
    firstFocus.focus();
  });

  // Without its module (a browser without WebAssembly, a file that did not arrive) the window could
  // take keys but never convert: say so instead of failing in silence.
  Module['onAbort'] = function () {
    unavailable.hidden = false;
    endWaiting('failed');
  };

  Module['onRuntimeInitialized'] = function () {
    endWaiting('ready');
    performance.mark('zolvani-ready');
    // Without a service worker (a site served over plain HTTP) the page works, only not offline.
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('service-worker.js').catch(function () {});
    }
  };

  return {
    readBox: function (field) {
      return boxes[field].value;
    },
    replaceBox: function (field, text) {
      boxes[field].value = text;
    },
    // The tip is also the page's alert, which screen readers speak at once; a result still to be
    // announced is not.
    showFailure: function (field, message) {
      clearAnnouncement();
      tip.textContent = message;
      placeTip(boxes[field]);
      bringFocusIntoView();
      // The message first, in the next frame: the browser takes up to seconds to set up the sound
      // the first time, so the beep waits until that frame has been drawn.
      requestAnimationFrame(function () {
        setTimeout(beep, 0);
      });
    },
    announceResult: announce,
    // The decimal separator of the browser's language, which the module checks for use.
    decimalSeparator: function () {
      var parts = new Intl.NumberFormat(wellFormedLanguages()).formatToParts(1.5);
      for (var i = 0; i < parts.length; ++i) {
        if (parts[i].type === 'decimal') {
          return parts[i].value;
        }
      }
      return '';
    },
  };
})();
