// The browser's side of the web backend: the page's elements behind the
// controls, by number, and the events they send back to the program. The C++
// side (Dom.h) decides everything; this only touches the document.

mergeInto(LibraryManager.library, {
  $Znk: {
    elements: [null],
    // Calls each function given when the page's device pixel ratio changes
    // (the zoom, a screen of another density), in the order given. A zoom
    // resizes the page; an emulated density tells nothing, so the ratio is
    // looked at now and then as well.
    ratioWatchers: [],
    watchRatio: function (changed) {
      if (Znk.ratioWatchers.length === 0) {
        var last = window.devicePixelRatio || 1;
        var check = function () {
          var now = window.devicePixelRatio || 1;
          if (now === last) return;
          last = now;
          Znk.ratioWatchers.forEach(function (watcher) { watcher(); });
        };
        window.addEventListener('resize', check);
        setInterval(check, 250);
      }
      Znk.ratioWatchers.push(changed);
    },
    // The element that holds a control's children, its caption and the part
    // of it that takes the keyboard focus, where those are not the element itself.
    body: function (el) { return el.znkBody || el; },
    focusable: function (el) { return el.znkFocus || el; },
    text: function (pointer) { return UTF8ToString(pointer); },
    // Every event goes to the one entry of the program, which answers whether
    // the browser's own handling is to be stopped.
    send: function (id, type, a, b, text) {
      var pointer = text === undefined || text === null ? 0 : allocateUTF8(String(text));
      var stop = _znakomer_web_event(id, type, a, b, pointer);
      if (pointer) _free(pointer);
      return stop !== 0;
    },
    modifiers: function (event) {
      return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
             (event.metaKey ? 8 : 0);
    },
    // Where the pointer is, in CSS pixels of the viewport: from the pointer
    // events, which come just before the mouse's own and, unlike them, give
    // the fraction of a CSS pixel that names a device pixel at a ratio such as 1.5.
    pointer: { x: 0, y: 0 },
    watchPointer: function () {
      if (Znk.pointerWatched) return;
      Znk.pointerWatched = true;
      var follow = function (event) { Znk.pointer.x = event.clientX; Znk.pointer.y = event.clientY; };
      document.addEventListener('pointermove', follow, true);
      document.addEventListener('pointerdown', follow, true);
      document.addEventListener('pointerup', follow, true);
    },
    // A read-only field stays editable to the browser, which draws a caret
    // and moves it by the keys only in a field it may edit; every change the
    // browser would make to it is stopped here instead, before the
    // program's own handlers hear of it. What an input method composes,
    // which cannot be stopped, is taken back once it is in.
    guardReadOnly: function (field) {
      field.addEventListener('beforeinput', function (event) {
        if (!field.znkReadOnly) return;
        event.stopImmediatePropagation();
        if (event.cancelable) event.preventDefault();
        else if (!field.znkKept)
          field.znkKept = [field.value, field.selectionStart, field.selectionEnd, field.selectionDirection];
      }, true);
      field.addEventListener('input', function (event) {
        var kept = field.znkKept;
        if (!field.znkReadOnly || !kept) return;
        event.stopImmediatePropagation();
        field.znkKept = null;
        field.value = kept[0];
        field.setSelectionRange(kept[1], kept[2], kept[3]);
      }, true);
      field.addEventListener('cut', function (event) {
        if (field.znkReadOnly) event.preventDefault();
      }, true);
    },
    // Hints: the browser would draw an element's title as a tip of its own,
    // outside the page, after a delay of its own; the page's own tip comes
    // up where the pointer rests on a control with a hint, after the delay
    // and for the time the desktop's tool tips take, and goes at a press, a
    // key or the wheel, and when the pointer leaves the control.
    hintDelay: 700,
    hintTime: 10000,
    hints: null,
    hinted: function (at) {
      for (; at && at !== document.body; at = at.parentElement)
        if (at.znkHint) return at;
      return null;
    },
    hideHint: function () {
      var hints = Znk.hints;
      clearTimeout(hints.timer);
      hints.timer = 0;
      if (hints.tip) hints.tip.remove();
      hints.tip = null;
    },
    watchHints: function () {
      if (Znk.hints) return;
      var hints = Znk.hints = { over: null, timer: 0, tip: null, x: 0, y: 0 };
      var show = function () {
        var el = hints.over;
        hints.timer = 0;
        if (!el || !el.znkHint || !el.isConnected) return;
        var tip = document.createElement('div');
        tip.id = 'znk-hint';
        tip.setAttribute('role', 'tooltip');
        tip.textContent = el.znkHint;
        tip.style.left = Math.round(hints.x + window.scrollX) + 'px';
        tip.style.top = Math.round(hints.y + window.scrollY + 18) + 'px';
        document.body.appendChild(tip);
        hints.tip = tip;
        hints.timer = setTimeout(Znk.hideHint, Znk.hintTime);
      };
      document.addEventListener('mousemove', function (event) {
        var el = Znk.hinted(event.target);
        if (el === hints.over) return;
        Znk.hideHint();
        hints.over = el;
        hints.x = event.clientX;
        hints.y = event.clientY;
        if (el) hints.timer = setTimeout(show, Znk.hintDelay);
      }, true);
      // Gone at a press, a key or the wheel, not to come back on the same control.
      var done = function () { Znk.hideHint(); };
      ['mousedown', 'keydown', 'wheel'].forEach(function (type) {
        document.addEventListener(type, done, true);
      });
      document.documentElement.addEventListener('mouseleave', function () {
        Znk.hideHint();
        hints.over = null;
      });
    },
    // Tabs that do not fit their strip scroll, by a pair of arrows at the
    // strip's right end as a tab bar has, a tab at a time; the arrows show
    // only while the tabs do not fit.
    fitTabs: function (control) {
      var tabs = control.znkTabs, arrows = control.znkArrows;
      if (!tabs || !arrows) return;
      tabs.style.marginRight = '';
      var overflows = tabs.scrollWidth > tabs.clientWidth + 0.5;
      arrows.hidden = !overflows;
      if (overflows) tabs.style.marginRight = arrows.offsetWidth + 'px';
      else tabs.scrollLeft = 0;
      Znk.markTabArrows(control);
    },
    markTabArrows: function (control) {
      var tabs = control.znkTabs, arrows = control.znkArrows;
      arrows.firstChild.classList.toggle('znk-tab-arrow-off', tabs.scrollLeft <= 0);
      arrows.lastChild.classList.toggle('znk-tab-arrow-off',
                                        tabs.scrollLeft >= tabs.scrollWidth - tabs.clientWidth - 0.5);
    },
    scrollTabs: function (control, by) {
      var tabs = control.znkTabs, starts = [];
      for (var i = 0; i < tabs.children.length; ++i)
        starts.push(tabs.children[i].offsetLeft - tabs.children[0].offsetLeft);
      var first = 0;
      while (first + 1 < starts.length && starts[first + 1] <= tabs.scrollLeft + 0.5) ++first;
      var to = Math.max(0, Math.min(starts.length - 1, first + by));
      tabs.scrollLeft = Math.min(starts[to], tabs.scrollWidth - tabs.clientWidth);
      Znk.markTabArrows(control);
    },
    // Whether the page has a face: one the site serves, or one the system
    // has under that very name (a local() source matches no alias, where
    // the system may draw a missing face in a look-alike of another name).
    // Found out once for each name, in the background; null until known.
    faces: {},
    hasFace: function (name, then) {
      var known = Znk.faces[name];
      if (known === true || known === false) return then(known);
      if (known) return known.push(then);
      var waiting = Znk.faces[name] = [then];
      var settle = function (has) {
        Znk.faces[name] = has;
        waiting.forEach(function (f) { f(has); });
      };
      var served = false;
      document.fonts.forEach(function (f) {
        if (f.family.replace(/^["']|["']$/g, '') === name) served = true;
      });
      if (served) return settle(true);
      new FontFace('znk-probe', 'local("' + name.replace(/["\\]/g, '') + '")').load().then(
        function () { settle(true); }, function () { settle(false); });
    },
    quoted: function (face) { return '"' + face.replace(/["\\]/g, '') + '"'; },
    // The element's face: the face named where the page has it, else its
    // substitute where the page has that, else the face named all the same,
    // for the browser's own fallbacks. Until both are known, the two in
    // that order.
    setFace: function (el, face, substitute) {
      el.znkFace = [face, substitute];
      var families = function (first) { return first + ', sans-serif'; };
      if (!substitute) {
        el.znkFacePending = false;
        el.style.fontFamily = families(Znk.quoted(face));
        return;
      }
      el.znkFacePending = true;
      el.style.fontFamily = families(Znk.quoted(face) + ', ' + Znk.quoted(substitute));
      Znk.hasFace(face, function (hasFace) {
        Znk.hasFace(substitute, function (hasSubstitute) {
          if (el.znkFace[0] !== face || el.znkFace[1] !== substitute) return;
          el.znkFacePending = false;
          el.style.fontFamily = families(Znk.quoted(!hasFace && hasSubstitute ? substitute : face));
        });
      });
    },
    root: function () {
      var root = document.getElementById('znakomer');
      if (!root) {
        root = document.createElement('div');
        root.id = 'znakomer';
        document.body.appendChild(root);
      }
      return root;
    },
  },

  znk_create__deps: ['$Znk'],
  znk_create: function (kind) {
    kind = UTF8ToString(kind);
    var el;
    switch (kind) {
      case 'form':
        el = document.createElement('div');
        el.className = 'znk-form';
        el.hidden = true;
        Znk.root().appendChild(el);
        break;
      case 'label':
        el = document.createElement('div');
        el.className = 'znk-label';
        break;
      case 'button':
        el = document.createElement('button');
        el.type = 'button';
        el.className = 'znk-button';
        break;
      case 'edit':
        el = document.createElement('input');
        el.type = 'text';
        el.className = 'znk-edit';
        el.spellcheck = false;
        el.autocomplete = 'off';
        Znk.guardReadOnly(el);
        break;
      case 'combo':
        // A field with an arrow that drops the list of items below it.
        el = document.createElement('div');
        el.className = 'znk-combo';
        var field = document.createElement('input');
        field.type = 'text';
        field.spellcheck = false;
        field.autocomplete = 'off';
        var arrow = document.createElement('div');
        arrow.className = 'znk-combo-arrow';
        var list = document.createElement('div');
        list.className = 'znk-combo-list';
        list.setAttribute('role', 'listbox');
        list.hidden = true;
        el.appendChild(field);
        el.appendChild(arrow);
        el.appendChild(list);
        el.znkFocus = field;
        el.znkList = list;
        arrow.addEventListener('mousedown', function (event) {
          if (event.button !== 0 || field.disabled) return;
          event.preventDefault();
          field.focus();
          list.hidden = !list.hidden;
        });
        field.addEventListener('blur', function () { list.hidden = true; });
        break;
      case 'memo':
        el = document.createElement('textarea');
        el.className = 'znk-memo';
        el.spellcheck = false;
        Znk.guardReadOnly(el);
        break;
      case 'image':
        el = document.createElement('canvas');
        el.className = 'znk-image';
        break;
      case 'group':
        el = document.createElement('fieldset');
        el.className = 'znk-group';
        var legend = document.createElement('legend');
        el.appendChild(legend);
        el.znkCaption = legend;
        break;
      case 'radio':
        el = document.createElement('label');
        el.className = 'znk-radio';
        var input = document.createElement('input');
        input.type = 'radio';
        var caption = document.createElement('span');
        el.appendChild(input);
        el.appendChild(caption);
        el.znkFocus = input;
        el.znkCaption = caption;
        break;
      case 'pages':
        el = document.createElement('div');
        el.className = 'znk-pages';
        var tabs = document.createElement('div');
        tabs.className = 'znk-tabs';
        tabs.setAttribute('role', 'tablist');
        tabs.tabIndex = 0;
        var pages = document.createElement('div');
        pages.className = 'znk-page-area';
        var arrows = document.createElement('div');
        arrows.className = 'znk-tab-arrows';
        arrows.hidden = true;
        [-1, 1].forEach(function (by) {
          var arrow = document.createElement('div');
          arrow.className = by < 0 ? 'znk-tab-arrow znk-tab-back' : 'znk-tab-arrow znk-tab-on';
          // The focus stays where it is, as on a tab bar's arrows.
          arrow.addEventListener('mousedown', function (event) {
            if (event.button !== 0) return;
            event.preventDefault();
            Znk.scrollTabs(el, by);
          });
          arrows.appendChild(arrow);
        });
        el.appendChild(tabs);
        el.appendChild(pages);
        el.appendChild(arrows);
        el.znkTabs = tabs;
        el.znkArrows = arrows;
        el.znkBody = pages;
        el.znkIndex = -1;
        // Shown, or in another font, the tabs may fit or not.
        if (typeof ResizeObserver !== 'undefined')
          new ResizeObserver(function () { Znk.fitTabs(el); }).observe(tabs);
        break;
      case 'tabs':
        // The tab strip of the last page control made, as a part of it.
        for (var i = Znk.elements.length - 1; i > 0; --i)
          if (Znk.elements[i] && Znk.elements[i].znkTabs) { el = Znk.elements[i].znkTabs; break; }
        break;
      case 'sheet':
        el = document.createElement('div');
        el.className = 'znk-sheet';
        el.hidden = true;
        break;
      default:
        el = document.createElement('div');
    }
    el.znkId = Znk.elements.length;
    Znk.elements.push(el);
    return el.znkId;
  },

  znk_destroy__deps: ['$Znk'],
  znk_destroy: function (id, remove) {
    var el = Znk.elements[id];
    if (!el) return;
    if (remove) {
      if (el.parentNode) el.parentNode.removeChild(el);
      // The controls inside lose their elements with it, as a window's
      // children go with the window.
      el.querySelectorAll('*').forEach(function (inner) {
        if (inner.znkId && Znk.elements[inner.znkId] === inner) Znk.elements[inner.znkId] = null;
      });
    }
    Znk.elements[id] = null;
  },

  // Whether the element is still there: the program's object behind it may be gone.
  znk_exists__deps: ['$Znk'],
  znk_exists: function (id) { return Znk.elements[id] ? 1 : 0; },

  znk_set_parent__deps: ['$Znk'],
  znk_set_parent: function (id, parent) {
    var el = Znk.elements[id];
    if (!el || el.classList.contains('znk-form')) return;
    if (!parent) {
      if (el.parentNode) el.parentNode.removeChild(el);
      return;
    }
    Znk.body(Znk.elements[parent]).appendChild(el);
  },

  znk_set_bounds__deps: ['$Znk'],
  znk_set_bounds: function (id, left, top, width, height) {
    var el = Znk.elements[id];
    if (!el) return;
    el.style.left = left + 'px';
    el.style.top = top + 'px';
    el.style.width = width + 'px';
    el.style.height = height + 'px';
  },

  znk_set_caption__deps: ['$Znk'],
  znk_set_caption: function (id, text) {
    var el = Znk.elements[id];
    if (el) (el.znkCaption || el).textContent = UTF8ToString(text);
  },

  znk_set_value__deps: ['$Znk'],
  znk_set_value: function (id, text) {
    var el = Znk.elements[id];
    if (el) Znk.focusable(el).value = UTF8ToString(text);
  },

  znk_value__deps: ['$Znk'],
  znk_value: function (id) {
    var el = Znk.elements[id];
    return allocateUTF8(el ? String(Znk.focusable(el).value) : '');
  },

  znk_set_title__deps: ['$Znk'],
  znk_set_title: function (id, text) {
    var el = Znk.elements[id];
    if (!el) return;
    text = UTF8ToString(text);
    if (el.classList.contains('znk-form')) {
      if (el.znkTitle) el.znkTitle.textContent = text;
      else document.title = text;
      return;
    }
    el.znkHint = text;
    if (!text) {
      if (Znk.hints && Znk.hints.over === el) Znk.hideHint();
      return;
    }
    Znk.watchHints();
  },

  znk_set_enabled__deps: ['$Znk'],
  znk_set_enabled: function (id, enabled) {
    var el = Znk.elements[id];
    if (!el) return;
    var target = Znk.focusable(el);
    if ('disabled' in target) target.disabled = !enabled;
    el.classList.toggle('znk-disabled', !enabled);
  },

  znk_enabled__deps: ['$Znk'],
  znk_enabled: function (id) {
    var el = Znk.elements[id];
    return el && !el.classList.contains('znk-disabled') ? 1 : 0;
  },

  znk_set_hidden__deps: ['$Znk'],
  znk_set_hidden: function (id, hidden) {
    var el = Znk.elements[id];
    if (el) el.hidden = !!hidden;
  },

  znk_hidden__deps: ['$Znk'],
  znk_hidden: function (id) {
    var el = Znk.elements[id];
    return !el || el.hidden ? 1 : 0;
  },

  znk_set_font__deps: ['$Znk'],
  znk_set_font: function (id, face, substitute, pixels, bold, color) {
    var el = Znk.elements[id];
    if (!el) return;
    Znk.setFace(el, UTF8ToString(face), UTF8ToString(substitute));
    el.style.fontSize = pixels + 'px';
    el.style.fontWeight = bold ? 'bold' : 'normal';
    el.style.color = '#' + ('00000' + color.toString(16)).slice(-6);
    if (el.znkArrows) Znk.fitTabs(el);
  },

  znk_set_class__deps: ['$Znk'],
  znk_set_class: function (id, name, on) {
    var el = Znk.elements[id];
    if (el) el.classList.toggle(UTF8ToString(name), !!on);
  },

  // Whether the element is on the screen now: itself and all that holds it shown.
  znk_shown__deps: ['$Znk'],
  znk_shown: function (id) {
    var el = Znk.elements[id];
    if (!el || !el.isConnected) return 0;
    for (var at = el; at && at !== document.body; at = at.parentElement)
      if (at.hidden) return 0;
    return 1;
  },

  znk_is_tab_stop__deps: ['$Znk', 'znk_shown'],
  znk_is_tab_stop: function (id) {
    var el = Znk.elements[id];
    if (!el || !_znk_shown(id)) return 0;
    var target = Znk.focusable(el);
    return !target.disabled && target.tabIndex >= 0 ? 1 : 0;
  },

  znk_set_tab_index__deps: ['$Znk'],
  znk_set_tab_index: function (id, index) {
    var el = Znk.elements[id];
    if (el) Znk.focusable(el).tabIndex = index;
  },

  znk_tab_index__deps: ['$Znk'],
  znk_tab_index: function (id) {
    var el = Znk.elements[id];
    return el ? Znk.focusable(el).tabIndex : -1;
  },

  znk_focus__deps: ['$Znk'],
  znk_focus: function (id, selectAll) {
    var el = Znk.elements[id];
    if (!el) return;
    var target = Znk.focusable(el);
    target.focus();
    if (selectAll && target.select && target.tagName === 'INPUT') target.select();
  },

  znk_has_focus__deps: ['$Znk'],
  znk_has_focus: function (id) {
    var el = Znk.elements[id];
    var focus = document.activeElement;
    return el && focus && focus !== document.body && el.contains(focus) ? 1 : 0;
  },

  znk_client_left__deps: ['$Znk'],
  znk_client_left: function (id) {
    var el = Znk.elements[id];
    if (el && el.znkClient) el = el.znkClient;
    return el ? Math.round(el.getBoundingClientRect().left + el.clientLeft) : 0;
  },

  znk_client_top__deps: ['$Znk'],
  znk_client_top: function (id) {
    var el = Znk.elements[id];
    if (el && el.znkClient) el = el.znkClient;
    return el ? Math.round(el.getBoundingClientRect().top + el.clientTop) : 0;
  },

  znk_pointer_x__deps: ['$Znk'],
  znk_pointer_x: function () { return Math.floor(Znk.pointer.x); },
  znk_pointer_y__deps: ['$Znk'],
  znk_pointer_y: function () { return Math.floor(Znk.pointer.y); },

  // The selection of a field in UTF-16 units; its direction says which end the caret is.
  znk_selection__deps: ['$Znk'],
  znk_selection: function (id, start, end, backward) {
    var el = Znk.elements[id];
    var target = el ? Znk.focusable(el) : null;
    HEAP32[start >> 2] = target ? target.selectionStart : 0;
    HEAP32[end >> 2] = target ? target.selectionEnd : 0;
    HEAP32[backward >> 2] = target && target.selectionDirection === 'backward' ? 1 : 0;
  },

  znk_set_selection__deps: ['$Znk'],
  znk_set_selection: function (id, anchor, caret) {
    var el = Znk.elements[id];
    if (!el) return;
    var target = Znk.focusable(el);
    if (caret < anchor) target.setSelectionRange(caret, anchor, 'backward');
    else target.setSelectionRange(anchor, caret, 'forward');
  },

  // Puts text in over the selection as the user's typing would, so that the
  // browser's undo takes it back as one step.
  znk_insert_text__deps: ['$Znk'],
  znk_insert_text: function (id, text) {
    var el = Znk.elements[id];
    if (!el) return;
    var target = Znk.focusable(el);
    text = UTF8ToString(text);
    if (document.activeElement !== target) target.focus();
    if (!document.execCommand('insertText', false, text))
      target.setRangeText(text, target.selectionStart, target.selectionEnd, 'end');
  },

  // Ends the field's open step of typing, so that its undo takes what comes
  // next back apart from what went before: the browser closes it whenever
  // the selection is set, even to where it is.
  znk_end_typing_step__deps: ['$Znk'],
  znk_end_typing_step: function (id) {
    var el = Znk.elements[id];
    if (!el) return;
    var target = Znk.focusable(el);
    target.setSelectionRange(target.selectionStart, target.selectionEnd, target.selectionDirection);
  },

  znk_scroll__deps: ['$Znk'],
  znk_scroll: function (id, down, right) {
    var el = Znk.elements[id];
    HEAP32[down >> 2] = el ? Math.round(el.scrollTop) : 0;
    HEAP32[right >> 2] = el ? Math.round(el.scrollLeft) : 0;
  },

  znk_set_scroll__deps: ['$Znk'],
  znk_set_scroll: function (id, down, right) {
    var el = Znk.elements[id];
    if (!el) return;
    el.scrollTop = down;
    el.scrollLeft = right;
  },

  znk_set_style__deps: ['$Znk'],
  znk_set_style: function (id, property, value) {
    var el = Znk.elements[id];
    if (el) el.style.setProperty(UTF8ToString(property), UTF8ToString(value));
  },

  znk_set_read_only__deps: ['$Znk'],
  znk_set_read_only: function (id, readOnly) {
    var el = Znk.elements[id];
    if (!el) return;
    var field = Znk.focusable(el);
    field.znkReadOnly = !!readOnly;
    field.classList.toggle('znk-read-only', !!readOnly);
    if (readOnly) {
      field.setAttribute('aria-readonly', 'true');
      field.inputMode = 'none'; // no on-screen keyboard for a field that takes no keys
    } else {
      field.removeAttribute('aria-readonly');
      field.removeAttribute('inputmode');
    }
  },

  znk_read_only__deps: ['$Znk'],
  znk_read_only: function (id) {
    var el = Znk.elements[id];
    return el && Znk.focusable(el).znkReadOnly ? 1 : 0;
  },

  // A number the program keeps with an element, such as a combo box's current item.
  znk_set_number__deps: ['$Znk'],
  znk_set_number: function (id, number) {
    var el = Znk.elements[id];
    if (el) el.znkNumber = number;
  },

  znk_number__deps: ['$Znk'],
  znk_number: function (id) {
    var el = Znk.elements[id];
    return el && el.znkNumber !== undefined ? el.znkNumber : -1;
  },

  znk_add_item__deps: ['$Znk'],
  znk_add_item: function (id, text) {
    var el = Znk.elements[id];
    if (!el || !el.znkList) return;
    var list = el.znkList;
    var item = document.createElement('div');
    item.className = 'znk-combo-item';
    item.setAttribute('role', 'option');
    item.textContent = UTF8ToString(text);
    list.appendChild(item);
    // Chosen on the press, the focus kept in the field.
    item.addEventListener('mousedown', function (event) {
      if (event.button !== 0) return;
      event.preventDefault();
      list.hidden = true;
      Znk.send(id, 21, Array.prototype.indexOf.call(list.children, item), 0);
    });
  },

  // Drops a combo box's list, or takes it up.
  znk_drop_list__deps: ['$Znk'],
  znk_drop_list: function (id, dropped) {
    var el = Znk.elements[id];
    if (el && el.znkList) el.znkList.hidden = !dropped;
  },

  // A radio button joins its group's set, named by the group.
  znk_join_group__deps: ['$Znk'],
  znk_join_group: function (id, group) {
    var el = Znk.elements[id];
    if (!el) return;
    Znk.focusable(el).name = 'znk-group-' + group;
    Znk.body(Znk.elements[group]).appendChild(el);
  },

  znk_set_checked__deps: ['$Znk'],
  znk_set_checked: function (id, checked) {
    var el = Znk.elements[id];
    if (el) Znk.focusable(el).checked = !!checked;
  },

  znk_checked__deps: ['$Znk'],
  znk_checked: function (id) {
    var el = Znk.elements[id];
    return el && Znk.focusable(el).checked ? 1 : 0;
  },

  // A page control's tab for a sheet, at the end of its strip.
  znk_add_page__deps: ['$Znk'],
  znk_add_page: function (pages, sheet, caption) {
    var control = Znk.elements[pages], page = Znk.elements[sheet];
    if (!control || !page) return;
    var tab = document.createElement('div');
    tab.className = 'znk-tab';
    tab.setAttribute('role', 'tab');
    tab.textContent = UTF8ToString(caption);
    page.znkTab = tab;
    control.znkTabs.appendChild(tab);
    control.znkBody.appendChild(page);
    Znk.fitTabs(control);
    tab.addEventListener('mousedown', function (event) {
      if (event.button !== 0) return;
      var index = Array.prototype.indexOf.call(control.znkTabs.children, tab);
      Znk.send(pages, 20, index, 0);
    });
  },

  znk_set_page_caption__deps: ['$Znk'],
  znk_set_page_caption: function (sheet, caption) {
    var page = Znk.elements[sheet];
    if (!page || !page.znkTab) return;
    page.znkTab.textContent = UTF8ToString(caption);
    var control = page.znkTab.parentNode && page.znkTab.parentNode.parentNode;
    if (control && control.znkArrows) Znk.fitTabs(control);
  },

  znk_show_page__deps: ['$Znk'],
  znk_show_page: function (pages, index) {
    var control = Znk.elements[pages];
    if (!control) return;
    control.znkIndex = index;
    var sheets = control.znkBody.children, tabs = control.znkTabs.children;
    for (var i = 0; i < sheets.length; ++i) {
      sheets[i].hidden = i !== index;
      if (tabs[i]) {
        tabs[i].classList.toggle('znk-tab-current', i === index);
        tabs[i].setAttribute('aria-selected', i === index ? 'true' : 'false');
      }
    }
    if (tabs[index]) {
      tabs[index].scrollIntoView({ block: 'nearest', inline: 'nearest' });
      Znk.markTabArrows(control);
    }
  },

  // The picture at the device's own pixels: the control's designed size in
  // CSS pixels, its canvas as many device pixels as the page shows it at.
  znk_device_ratio: function () { return window.devicePixelRatio || 1; },

  // Tells the program when the page's device pixel ratio changes, for its
  // pictures to be drawn anew.
  znk_watch_ratio__deps: ['$Znk', '$getWasmTableEntry'],
  znk_watch_ratio: function (changed) {
    Znk.watchRatio(function () { getWasmTableEntry(changed)(); });
  },

  // Where the browser draws the element, in device pixels: it snaps each
  // edge of the element's place in the page to the nearest device pixel, so
  // the size follows from both edges. Out of sight (nothing laid out), the
  // size at the ratio alone. out: CSS left and top in the page, then the
  // device pixels' left, top, width and height.
  znk_device_box__deps: ['$Znk'],
  znk_device_box: function (id, cssWidth, cssHeight, out) {
    var el = Znk.elements[id];
    var ratio = window.devicePixelRatio || 1;
    var f = out >> 3;
    if (!el || el.getClientRects().length === 0) {
      HEAPF64.set([0, 0, 0, 0, Math.round(cssWidth * ratio), Math.round(cssHeight * ratio)], f);
      return;
    }
    var box = el.getBoundingClientRect();
    var left = box.left + window.scrollX, top = box.top + window.scrollY;
    var x0 = Math.round(left * ratio), y0 = Math.round(top * ratio);
    HEAPF64.set([left, top, x0, y0, Math.round((left + box.width) * ratio) - x0,
                 Math.round((top + box.height) * ratio) - y0], f);
  },

  // Tells the program when the element's place on the screen changes size,
  // as when a page that holds it is shown: its device pixels are known only
  // once it is laid out. Nothing once the element is gone.
  znk_watch_size__deps: ['$Znk', '$getWasmTableEntry'],
  znk_watch_size: function (id, changed, context) {
    var el = Znk.elements[id];
    if (!el || typeof ResizeObserver === 'undefined') return;
    var observer = new ResizeObserver(function () {
      if (Znk.elements[id] !== el) {
        observer.disconnect();
        return;
      }
      getWasmTableEntry(changed)(context);
    });
    observer.observe(el);
  },

  znk_size_canvas__deps: ['$Znk'],
  znk_size_canvas: function (id, width, height) {
    var el = Znk.elements[id];
    if (!el) return;
    if (el.width !== width) el.width = width;
    if (el.height !== height) el.height = height;
  },

  znk_put_pixels__deps: ['$Znk'],
  znk_put_pixels: function (id, rgba, width, height) {
    var el = Znk.elements[id];
    if (!el || width <= 0 || height <= 0) return;
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4).slice(),
                              width, height);
    el.getContext('2d').putImageData(image, 0, 0);
  },

  // The events a control asks for, each sent with its numbers (Dom.h says which).
  znk_listen__deps: ['$Znk'],
  znk_listen: function (id, kinds) {
    var el = Znk.elements[id];
    if (!el) return;
    Znk.watchPointer();
    var target = Znk.focusable(el);
    kinds = UTF8ToString(kinds).split(' ');
    kinds.forEach(function (kind) {
      switch (kind) {
        case 'click':
          target.addEventListener('click', function () { Znk.send(id, 1, 0, 0); });
          break;
        case 'beforeinput':
          target.addEventListener('beforeinput', function (event) {
            var data = event.data;
            if ((data === null || data === undefined) && event.dataTransfer)
              data = event.dataTransfer.getData('text/plain');
            var type = event.inputType || '';
            var code = type === 'insertText' ? 0 : type.indexOf('delete') === 0 ? 1 :
                       type.indexOf('history') === 0 ? 2 : type.indexOf('insertFrom') === 0 ? 4 :
                       type.indexOf('insert') === 0 ? 5 : 3;
            if (Znk.send(id, 2, code, type === 'insertFromDrop' ? 1 : 0, data))
              event.preventDefault();
          });
          break;
        case 'input':
          target.addEventListener('input', function () { Znk.send(id, 3, 0, 0, target.value); });
          break;
        case 'keydown':
          target.addEventListener('keydown', function (event) {
            if (Znk.send(id, 4, Znk.modifiers(event), event.repeat ? 1 : 0, event.key))
              event.preventDefault();
          });
          break;
        case 'mouse':
          var at = function () {
            var box = target.getBoundingClientRect();
            return [Znk.pointer.x - box.left, Znk.pointer.y - box.top];
          };
          // A press on a picture leaves the keyboard focus where it is, as
          // on the other backends, rather than taking it to the page's body.
          target.addEventListener('mousedown', function (event) {
            if (target.tagName === 'CANVAS') event.preventDefault();
            if (event.button !== 0) return;
            var p = at();
            Znk.send(id, event.detail >= 2 ? 7 : 5, Math.floor(p[0] * 64), Math.floor(p[1] * 64));
          });
          document.addEventListener('mouseup', function (event) {
            if (event.button !== 0) return;
            var p = at();
            Znk.send(id, 6, Math.floor(p[0] * 64), Math.floor(p[1] * 64));
          });
          break;
        case 'change':
          target.addEventListener('change', function () { Znk.send(id, 8, 0, 0); });
          break;
        case 'blur':
          target.addEventListener('blur', function () { Znk.send(id, 9, 0, 0); });
          break;
        case 'wheel':
          // Over the whole control, a combo box's arrow too: the notches
          // turned, up (away from the user) positive.
          el.addEventListener('wheel', function (event) {
            if (event.deltaY === 0) return;
            if (Znk.send(id, 10, event.deltaY < 0 ? 1 : -1, 0)) event.preventDefault();
          }, { passive: false });
          break;
      }
    });
  },

  // Runs the callback as soon as the code running now hands back control,
  // before the browser lays out and draws its next frame: what a handler
  // leaves to be done after it (the pictures it drew on, the first
  // activation) shows in the same frame as the rest of what it did.
  znk_soon__deps: ['$callUserCallback', '$getWasmTableEntry'],
  znk_soon: function (callback, context) {
    queueMicrotask(function () {
      callUserCallback(function () { getWasmTableEntry(callback)(context); });
    });
  },

  znk_start_timer: function (timer, interval) {
    return setInterval(function () { _znakomer_web_tick(timer); }, interval);
  },

  znk_stop_timer: function (handle) { clearInterval(handle); },

  // A notice under a field that goes at the next key, with the focus, or
  // when the page scrolls.
  znk_show_notice__deps: ['$Znk'],
  znk_show_notice: function (id, text) {
    var el = Znk.elements[id];
    if (!el) return;
    var old = document.getElementById('znk-notice');
    if (old) old.remove();
    var notice = document.createElement('div');
    notice.id = 'znk-notice';
    notice.setAttribute('role', 'tooltip');
    notice.textContent = UTF8ToString(text);
    var box = el.getBoundingClientRect();
    notice.style.left = Math.round(box.left + window.scrollX) + 'px';
    notice.style.top = Math.round(box.bottom + window.scrollY) + 'px';
    document.body.appendChild(notice);
    var target = Znk.focusable(el);
    var done = function () {
      notice.remove();
      target.removeEventListener('keydown', done, true);
      target.removeEventListener('blur', done, true);
      window.removeEventListener('scroll', done, true);
    };
    target.addEventListener('keydown', done, true);
    target.addEventListener('blur', done, true);
    window.addEventListener('scroll', done, true);
  },

  // A window beside the main one, as a dialog over the page: a title bar to
  // drag it by, with its caption and a close button, and edges and corners
  // to size it by. Its client area keeps the size the program gives it,
  // within the least size (and the most, for a window that fits its
  // controls) as the browser holds it; a size the user drags it to, or that
  // another script gives it, goes to the program, which lays it out anew.
  znk_make_dialog__deps: ['$Znk'],
  znk_make_dialog: function (id) {
    var el = Znk.elements[id];
    if (!el || el.znkClient) return;
    var bar = document.createElement('div');
    bar.className = 'znk-title-bar';
    var title = document.createElement('span');
    title.className = 'znk-title';
    var close = document.createElement('button');
    close.type = 'button';
    close.className = 'znk-close';
    close.tabIndex = -1;
    close.title = 'Закрыть';
    close.textContent = '\u00d7';
    bar.appendChild(title);
    bar.appendChild(close);
    var client = document.createElement('div');
    client.className = 'znk-client';
    while (el.firstChild) client.appendChild(el.firstChild);
    el.appendChild(bar);
    el.appendChild(client);
    el.classList.add('znk-dialog');
    el.setAttribute('role', 'dialog');
    ['left', 'top', 'width', 'height'].forEach(function (p) { el.style[p] = ''; });
    el.znkTitle = title;
    el.znkTitleBar = bar;
    el.znkClient = client;
    el.znkBody = client;
    // Over the page, out of the row of its frames.
    document.body.appendChild(el);

    var report = function () {
      if (el.hidden) return;
      var width = client.offsetWidth, height = client.offsetHeight;
      if (!el.znkSize || (el.znkSize[0] === width && el.znkSize[1] === height)) return;
      Znk.send(id, 22, width, height);
    };
    if (typeof ResizeObserver !== 'undefined') new ResizeObserver(report).observe(client);
    // The close button takes no focus from the window's controls.
    close.addEventListener('mousedown', function (event) { event.preventDefault(); });
    close.addEventListener('click', function () { Znk.send(id, 23, 0, 0); });
    // A press on the title bar moves the window, one on an edge or corner
    // sizes it from there, until the button comes up.
    var drag = function (event, edges) {
      if (event.button !== 0 || event.target === close) return;
      event.preventDefault();
      var x = event.clientX, y = event.clientY;
      var left = el.offsetLeft, top = el.offsetTop;
      var width = client.offsetWidth, height = client.offsetHeight;
      var move = function (m) {
        var dx = m.clientX - x, dy = m.clientY - y;
        if (!edges) {
          el.style.left = left + dx + 'px';
          el.style.top = top + dy + 'px';
          return;
        }
        if (edges.indexOf('e') >= 0) client.style.width = width + dx + 'px';
        if (edges.indexOf('s') >= 0) client.style.height = height + dy + 'px';
        if (edges.indexOf('w') >= 0) {
          client.style.width = width - dx + 'px';
          el.style.left = left + width - client.offsetWidth + 'px';
        }
        if (edges.indexOf('n') >= 0) {
          client.style.height = height - dy + 'px';
          el.style.top = top + height - client.offsetHeight + 'px';
        }
        report();
      };
      var up = function (u) {
        if (u.button !== 0) return;
        document.removeEventListener('mousemove', move, true);
        document.removeEventListener('mouseup', up, true);
      };
      document.addEventListener('mousemove', move, true);
      document.addEventListener('mouseup', up, true);
    };
    bar.addEventListener('mousedown', function (event) { drag(event, ''); });
    ['n', 's', 'e', 'w', 'ne', 'nw', 'se', 'sw'].forEach(function (edges) {
      var handle = document.createElement('div');
      handle.className = 'znk-edge znk-edge-' + edges;
      handle.addEventListener('mousedown', function (event) { drag(event, edges); });
      el.appendChild(handle);
    });
  },

  // The dialog's client size, and the least (and, fixed, the most) the user
  // may size it to.
  znk_dialog_size__deps: ['$Znk'],
  znk_dialog_size: function (id, width, height, minWidth, minHeight, fixed) {
    var el = Znk.elements[id];
    if (!el || !el.znkClient) return;
    var style = el.znkClient.style;
    el.znkSize = [width, height];
    style.width = width + 'px';
    style.height = height + 'px';
    style.minWidth = minWidth + 'px';
    style.minHeight = minHeight + 'px';
    style.maxWidth = fixed ? width + 'px' : '';
    style.maxHeight = fixed ? height + 'px' : '';
  },

  // The first time it shows, the dialog opens in the middle of the view.
  znk_place_dialog__deps: ['$Znk'],
  znk_place_dialog: function (id) {
    var el = Znk.elements[id];
    if (!el || !el.znkClient || el.znkPlaced) return;
    el.znkPlaced = true;
    el.style.left = Math.round(window.scrollX + Math.max(0, (window.innerWidth - el.offsetWidth) / 2)) + 'px';
    el.style.top = Math.round(window.scrollY + Math.max(0, (window.innerHeight - el.offsetHeight) / 2)) + 'px';
  },

  znk_is_dialog__deps: ['$Znk'],
  znk_is_dialog: function (id) {
    var el = Znk.elements[id];
    return el && el.znkClient ? 1 : 0;
  },

  // A frame comes back into use by a press on what of it is no control (its
  // title bar, its background): the program then gives the keyboard focus
  // back. The frame keeps which of its elements had the focus last.
  // Any press on a frame brings it to the front, as a window comes up over
  // the others.
  $ZnkFrames: {
    top: 20,
    raise: function (el) {
      if (Number(el.style.zIndex) !== ZnkFrames.top) el.style.zIndex = ++ZnkFrames.top;
    },
    // What of a frame a press may land on without meeting a control: the
    // frame, its title bar, a page's or a sheet's background, a label.
    isBackground: function (el, target) {
      if (target.closest('input, textarea, button, canvas, .znk-combo, .znk-tabs, .znk-edge'))
        return false;
      return target === el || el.contains(target);
    },
  },

  znk_watch_activation__deps: ['$Znk', '$ZnkFrames'],
  znk_watch_activation: function (id) {
    var el = Znk.elements[id];
    if (!el) return;
    el.addEventListener('focusin', function (event) { el.znkLastFocus = event.target; });
    el.addEventListener('mousedown', function (event) {
      ZnkFrames.raise(el);
      if (event.button !== 0 || !ZnkFrames.isBackground(el, event.target)) return;
      event.preventDefault();
      Znk.send(id, 24, 0, 0);
    }, true);
  },

  znk_raise_frame__deps: ['$Znk', '$ZnkFrames'],
  znk_raise_frame: function (id) {
    var el = Znk.elements[id];
    if (el) ZnkFrames.raise(el);
  },

  // A frame hidden with the keyboard focus in it hands the focus to the
  // frame on top of the others shown, as a window system activates the
  // next window.
  znk_hide_frame__deps: ['$Znk'],
  znk_hide_frame: function (id) {
    var el = Znk.elements[id];
    if (!el || el.hidden) return;
    var focused = el.contains(document.activeElement);
    el.hidden = true;
    if (!focused) return;
    var next = null;
    Znk.elements.forEach(function (other) {
      if (other && other !== el && other.classList && other.classList.contains('znk-form') &&
          !other.hidden && (!next || Number(other.style.zIndex) > Number(next.style.zIndex)))
        next = other;
    });
    if (next) Znk.send(next.znkId, 24, 0, 0);
  },

  // Whether the element of a control holds what had the frame's focus last.
  znk_held_focus_last__deps: ['$Znk'],
  znk_held_focus_last: function (frame, id) {
    var el = Znk.elements[frame], control = Znk.elements[id];
    return el && control && el.znkLastFocus && control.contains(el.znkLastFocus) ? 1 : 0;
  },

  // Whether the focus is in the element on something that takes typing,
  // not left on a field disabled meanwhile.
  znk_focus_usable__deps: ['$Znk'],
  znk_focus_usable: function (id) {
    var el = Znk.elements[id];
    var focus = document.activeElement;
    return el && focus && focus !== document.body && el.contains(focus) && !focus.disabled ? 1 : 0;
  },

  // A frame's client area starts on a whole device pixel, so that at a
  // ratio such as 1.25 or 1.5 it covers as many device pixels as its designed
  // size times the ratio, each edge of it and of what it holds snapped as the
  // design scales: the frame moves on by less than a device pixel (in the
  // layout's 1/64 of a CSS pixel, rounded up so the edge is not left short
  // of it), and again when the ratio changes.
  $ZnkAlign__deps: ['$Znk'],
  $ZnkAlign: {
    frames: [],
    align: function (el) {
      if (el.hidden || !el.isConnected) return;
      var client = el.znkClient || el;
      el.style.marginLeft = el.style.marginTop = '';
      var ratio = window.devicePixelRatio || 1;
      var box = client.getBoundingClientRect();
      var shift = function (at) {
        var device = at * ratio;
        return Math.ceil((Math.ceil(device - 1e-6) - device) / ratio * 64) / 64;
      };
      el.style.marginLeft = shift(box.left + window.scrollX + client.clientLeft) + 'px';
      el.style.marginTop = shift(box.top + window.scrollY + client.clientTop) + 'px';
    },
    alignAll: function () {
      ZnkAlign.frames.forEach(function (el) { if (el.isConnected) ZnkAlign.align(el); });
    },
  },

  znk_align_frame__deps: ['$Znk', '$ZnkAlign'],
  znk_align_frame: function (id) {
    var el = Znk.elements[id];
    if (!el) return;
    if (ZnkAlign.frames.indexOf(el) < 0) {
      ZnkAlign.frames = ZnkAlign.frames.filter(function (frame) { return frame.isConnected; });
      ZnkAlign.frames.push(el);
      if (ZnkAlign.frames.length === 1) Znk.watchRatio(ZnkAlign.alignAll);
    }
    ZnkAlign.align(el);
  },
});
