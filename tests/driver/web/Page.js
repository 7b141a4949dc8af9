// What the web test driver reads back from the page: the elements behind
// the controls (Dom.js numbers them), as the browser shows them now.

mergeInto(LibraryManager.library, {
  $ZnkTest__deps: ['$Znk'],
  $ZnkTest: {
    element: function (id) { return Znk.elements[id] || null; },
    // A string for the C++ side, which frees it.
    string: function (text) { return allocateUTF8(String(text)); },
    // The parts of a control the user sees as choices: a combo box's
    // items, a radio group's buttons, a page control's tabs.
    items: function (el) {
      if (el.znkList) return Array.prototype.slice.call(el.znkList.children);
      if (el.znkTabs) return Array.prototype.slice.call(el.znkTabs.children);
      return Array.prototype.slice.call(el.querySelectorAll('.znk-radio'));
    },
    box: function (el, out) {
      var box = el.getBoundingClientRect();
      HEAPF64[(out >> 3) + 0] = box.left;
      HEAPF64[(out >> 3) + 1] = box.top;
      HEAPF64[(out >> 3) + 2] = box.width;
      HEAPF64[(out >> 3) + 3] = box.height;
    },
    // The program's writes of a field's text go through the value's setter;
    // the user's typing does not.
    writes: {},
  },

  // The device pixels an element covers, each edge of its place in the page
  // at the device pixel nearest to it, as Chromium snaps them: left, top,
  // right and bottom.
  znkt_device_edges__deps: ['$ZnkTest'],
  znkt_device_edges: function (id, client, out) {
    var el = ZnkTest.element(id);
    if (!el) return;
    var ratio = window.devicePixelRatio || 1;
    var box = el.getBoundingClientRect();
    var left = box.left + window.scrollX, top = box.top + window.scrollY;
    var width = box.width, height = box.height;
    if (client && el.znkClient) {
      el = el.znkClient;
      box = el.getBoundingClientRect();
      left = box.left + window.scrollX;
      top = box.top + window.scrollY;
    }
    if (client) {
      left += el.clientLeft; top += el.clientTop;
      width = el.clientWidth; height = el.clientHeight;
    }
    HEAP32[(out >> 2) + 0] = Math.round(left * ratio);
    HEAP32[(out >> 2) + 1] = Math.round(top * ratio);
    HEAP32[(out >> 2) + 2] = Math.round((left + width) * ratio);
    HEAP32[(out >> 2) + 3] = Math.round((top + height) * ratio);
  },

  // The toolkit's plain field beside a field of the program's: an element
  // of the same kind, style, font and text, on the same parent, with none
  // of the program's handlers. Numbered with the program's elements.
  znkt_plain_field__deps: ['$Znk', '$ZnkTest'],
  znkt_plain_field: function (likeId, left, top, width, height, maxLength) {
    var like = ZnkTest.element(likeId);
    if (!like) return 0;
    var model = Znk.focusable(like);
    var field = document.createElement(model.tagName === 'TEXTAREA' ? 'textarea' : 'input');
    if (field.tagName === 'INPUT') field.type = 'text';
    field.className = model.tagName === 'TEXTAREA' ? 'znk-memo' : 'znk-edit';
    field.spellcheck = false;
    field.autocomplete = 'off';
    if (maxLength > 0) field.maxLength = maxLength;
    var style = getComputedStyle(model);
    ['fontFamily', 'fontSize', 'fontWeight', 'color', 'whiteSpace'].forEach(function (p) {
      field.style[p] = style[p];
    });
    field.style.left = left + 'px';
    field.style.top = top + 'px';
    field.style.width = width + 'px';
    field.style.height = height + 'px';
    field.value = model.value;
    like.parentNode.appendChild(field);
    field.znkId = Znk.elements.length;
    Znk.elements.push(field);
    return field.znkId;
  },

  // Marks the one element whose drawn font the controller is asked for.
  // The browser draws nothing out of sight (on a page not shown): there a
  // line of the element's text in its font stands in for it.
  znkt_mark_probe__deps: ['$ZnkTest'],
  znkt_mark_probe: function (id) {
    var old = document.getElementById('znk-face-probe');
    if (old) old.remove();
    document.querySelectorAll('[data-znk-probe]').forEach(function (el) {
      el.removeAttribute('data-znk-probe');
    });
    var el = ZnkTest.element(id);
    if (!el) return;
    // A page control's face is its tabs'.
    var marked = el.znkCaption || el.znkList && el.znkFocus || el.znkTabs && el.znkTabs.firstChild || el;
    if (marked.getClientRects().length === 0) {
      var style = getComputedStyle(marked);
      var probe = document.createElement('span');
      probe.id = 'znk-face-probe';
      ['fontFamily', 'fontSize', 'fontWeight', 'fontStyle'].forEach(function (p) {
        probe.style[p] = style[p];
      });
      probe.style.position = 'absolute';
      probe.style.left = '-1000px';
      probe.textContent = marked.value || marked.textContent || 'Знакомер abc';
      document.body.appendChild(probe);
      marked = probe;
    }
    marked.setAttribute('data-znk-probe', '');
  },

  // Whether the page has settled which face the element is drawn in.
  znkt_font_settled__deps: ['$ZnkTest'],
  znkt_font_settled: function (id) {
    var el = ZnkTest.element(id);
    return el && !el.znkFacePending ? 1 : 0;
  },

  // A line of text in a face, marked for the controller, until the next one.
  znkt_face_probe: function (face) {
    var old = document.getElementById('znk-face-probe');
    if (old) old.remove();
    document.querySelectorAll('[data-znk-probe]').forEach(function (el) {
      el.removeAttribute('data-znk-probe');
    });
    var probe = document.createElement('span');
    probe.id = 'znk-face-probe';
    probe.style.fontFamily = '"' + UTF8ToString(face) + '"';
    probe.style.position = 'absolute';
    probe.style.left = '-1000px';
    probe.textContent = 'Знакомер abc';
    probe.setAttribute('data-znk-probe', '');
    document.body.appendChild(probe);
  },

  // The font the program gave the element: its first face, height and weight.
  znkt_given_font__deps: ['$Znk', '$ZnkTest'],
  znkt_given_font: function (id, height, bold) {
    var el = ZnkTest.element(id);
    if (!el) return ZnkTest.string('');
    var style = getComputedStyle(el.znkCaption || Znk.focusable(el));
    HEAP32[height >> 2] = Math.round(parseFloat(style.fontSize));
    HEAP32[bold >> 2] = parseInt(style.fontWeight, 10) >= 600 ? 1 : 0;
    var first = (el.style.fontFamily || style.fontFamily).split(',')[0].trim();
    return ZnkTest.string(first.replace(/^["']|["']$/g, ''));
  },

  znkt_exists__deps: ['$Znk', '$ZnkTest'],
  znkt_exists: function (id) { return ZnkTest.element(id) ? 1 : 0; },

  // The element's border box in the page's CSS pixels, from the viewport's corner.
  znkt_box__deps: ['$ZnkTest'],
  znkt_box: function (id, out) {
    var el = ZnkTest.element(id);
    if (el) ZnkTest.box(el, out);
  },

  // A part's border box: a combo box's arrow (-1) or one of its items, a
  // tab, a radio button's round input.
  znkt_part_box__deps: ['$ZnkTest'],
  znkt_part_box: function (id, index, out) {
    var el = ZnkTest.element(id);
    if (!el) return 0;
    var part;
    if (index < 0) part = el.querySelector('.znk-combo-arrow');
    else {
      part = ZnkTest.items(el)[index];
      if (part && part.znkFocus) part = part.znkFocus;
    }
    if (!part) return 0;
    ZnkTest.box(part, out);
    return 1;
  },

  // A page control's tab arrows, while they show: where the strip shows its
  // tabs from and to, then each arrow's middle and whether it can scroll.
  znkt_tab_arrows__deps: ['$ZnkTest'],
  znkt_tab_arrows: function (id, out) {
    var el = ZnkTest.element(id);
    if (!el || !el.znkArrows || el.znkArrows.hidden) return 0;
    var strip = el.znkTabs.getBoundingClientRect();
    var f = out >> 3;
    HEAPF64[f + 0] = strip.left;
    HEAPF64[f + 1] = strip.left + el.znkTabs.clientWidth;
    [el.znkArrows.firstChild, el.znkArrows.lastChild].forEach(function (arrow, i) {
      var box = arrow.getBoundingClientRect();
      HEAPF64[f + 2 + 3 * i] = box.left + box.width / 2;
      HEAPF64[f + 3 + 3 * i] = box.top + box.height / 2;
      HEAPF64[f + 4 + 3 * i] = arrow.classList.contains('znk-tab-arrow-off') ? 0 : 1;
    });
    return 1;
  },

  // Each caption, choice and one-line field text a form shows now, as lines
  // of what, the width (or height) its text takes in its font and the room
  // its control has for it, apart by tabs: in CSS pixels, the page's layout
  // measuring the text in the font it draws it in.
  znkt_fits__deps: ['$ZnkTest'],
  znkt_fits: function (id) {
    var form = ZnkTest.element(id);
    if (!form) return ZnkTest.string('');
    var context = (ZnkTest.measure = ZnkTest.measure || document.createElement('canvas').getContext('2d'));
    var metrics = function (el, text) {
      var style = getComputedStyle(el);
      context.font = style.fontStyle + ' ' + style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily;
      return context.measureText(text);
    };
    var width = function (el, text) { return metrics(el, text).width; };
    // A field draws its text from the left of its text area: how far the ink reaches.
    var ink = function (el, text) { return metrics(el, text).actualBoundingBoxRight; };
    // The content box, to the fraction of a pixel.
    var padded = function (el) {
      var style = getComputedStyle(el);
      return el.getBoundingClientRect().width - parseFloat(style.borderLeftWidth) -
             parseFloat(style.borderRightWidth) - parseFloat(style.paddingLeft) -
             parseFloat(style.paddingRight);
    };
    var shown = function (el) { return el.getClientRects().length > 0; };
    var lines = [];
    // Both rounded alike: a control that the layout sized to its text has
    // just the room it takes.
    var fit = function (what, needed, room) {
      lines.push(what + '\t' + Math.round(needed) + '\t' + Math.round(room));
    };
    form.querySelectorAll('.znk-label, .znk-button, .znk-radio, .znk-group, .znk-combo, .znk-tabs, .znk-edit')
      .forEach(function (el) {
        if (!shown(el)) return;
        if (el.classList.contains('znk-label')) {
          var text = el.textContent;
          if (!text) return;
          var m = metrics(el, text);
          fit(text, m.width, padded(el));
          fit('the height of ' + text, m.fontBoundingBoxAscent + m.fontBoundingBoxDescent,
              el.clientHeight);
        } else if (el.classList.contains('znk-button')) {
          if (el.textContent) fit(el.textContent, width(el, el.textContent), padded(el));
        } else if (el.classList.contains('znk-radio')) {
          var caption = el.znkCaption;
          if (caption.textContent)
            fit(caption.textContent, width(caption, caption.textContent), el.clientWidth - caption.offsetLeft);
        } else if (el.classList.contains('znk-group')) {
          var legend = el.znkCaption;
          if (legend.textContent)
            fit(legend.textContent, width(legend, legend.textContent),
                el.clientWidth - legend.offsetLeft - parseFloat(getComputedStyle(legend).paddingLeft));
        } else if (el.classList.contains('znk-combo')) {
          var field = el.znkFocus;
          Array.prototype.forEach.call(el.znkList.children, function (item) {
            fit('item ' + item.textContent, width(field, item.textContent), padded(field));
          });
        } else if (el.classList.contains('znk-tabs')) {
          // Tabs scrolled out of the strip show nothing.
          var strip = el.getBoundingClientRect();
          var end = strip.left + el.clientWidth;
          Array.prototype.forEach.call(el.children, function (tab) {
            var box = tab.getBoundingClientRect();
            if (box.right <= strip.left || box.left >= end) return;
            fit('tab ' + tab.textContent, width(tab, tab.textContent), padded(tab));
          });
        } else if (el.value) {
          fit(el.value, ink(el, el.value), padded(el));
        }
      });
    return ZnkTest.string(lines.join('\n'));
  },

  // The element's client area (inside its border), in CSS pixels from the viewport's corner.
  znkt_client_box__deps: ['$ZnkTest'],
  znkt_client_box: function (id, out) {
    var el = ZnkTest.element(id);
    if (!el) return;
    if (el.znkClient) el = el.znkClient;
    var box = el.getBoundingClientRect();
    HEAPF64[(out >> 3) + 0] = box.left + el.clientLeft;
    HEAPF64[(out >> 3) + 1] = box.top + el.clientTop;
    HEAPF64[(out >> 3) + 2] = el.clientWidth;
    HEAPF64[(out >> 3) + 3] = el.clientHeight;
  },

  // The place in the positioned element that holds it, as the layout put it;
  // out of sight (on a page not shown), where its style puts it.
  znkt_offset__deps: ['$ZnkTest'],
  znkt_offset: function (id, index, out) {
    var el = ZnkTest.element(id);
    if (el && index >= 0) el = ZnkTest.items(el)[index];
    if (!el) return;
    var laidOut = el.getClientRects().length > 0;
    var styled = function (property) { return Math.round(parseFloat(el.style[property]) || 0); };
    HEAP32[(out >> 2) + 0] = laidOut ? el.offsetLeft : styled('left');
    HEAP32[(out >> 2) + 1] = laidOut ? el.offsetTop : styled('top');
    HEAP32[(out >> 2) + 2] = laidOut ? el.offsetWidth : styled('width');
    HEAP32[(out >> 2) + 3] = laidOut ? el.offsetHeight : styled('height');
  },

  // A field's text, a caption, or a form's title (the page's).
  znkt_text__deps: ['$Znk', '$ZnkTest'],
  znkt_text: function (id) {
    var el = ZnkTest.element(id);
    if (!el) return ZnkTest.string('');
    if (el.classList.contains('znk-form'))
      return ZnkTest.string(el.znkTitle ? el.znkTitle.textContent : document.title);
    var focusable = Znk.focusable(el);
    if (focusable.tagName === 'INPUT' && focusable.type === 'text' || focusable.tagName === 'TEXTAREA')
      return ZnkTest.string(focusable.value);
    return ZnkTest.string((el.znkCaption || el).textContent);
  },

  // How wide the text is drawn in the element's font, in CSS pixels.
  znkt_text_width__deps: ['$Znk', '$ZnkTest'],
  znkt_text_width: function (id, text) {
    var el = ZnkTest.element(id);
    if (!el) return 0;
    var style = getComputedStyle(el.znkCaption || Znk.focusable(el));
    var context = (ZnkTest.measure = ZnkTest.measure || document.createElement('canvas').getContext('2d'));
    context.font = style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily;
    return Math.round(context.measureText(UTF8ToString(text)).width);
  },

  znkt_items__deps: ['$ZnkTest'],
  znkt_items: function (id) {
    var el = ZnkTest.element(id);
    if (!el) return ZnkTest.string('');
    return ZnkTest.string(ZnkTest.items(el).map(function (item) {
      return (item.znkCaption || item).textContent;
    }).join('\n'));
  },

  znkt_item_count__deps: ['$ZnkTest'],
  znkt_item_count: function (id) {
    var el = ZnkTest.element(id);
    return el ? ZnkTest.items(el).length : 0;
  },

  znkt_checked_item__deps: ['$ZnkTest'],
  znkt_checked_item: function (id) {
    var el = ZnkTest.element(id);
    if (!el) return -1;
    var items = ZnkTest.items(el);
    for (var i = 0; i < items.length; ++i)
      if (items[i].znkFocus && items[i].znkFocus.checked) return i;
    return -1;
  },

  znkt_focused_item__deps: ['$ZnkTest'],
  znkt_focused_item: function (id) {
    var el = ZnkTest.element(id);
    if (!el) return -1;
    var items = ZnkTest.items(el);
    for (var i = 0; i < items.length; ++i)
      if ((items[i].znkFocus || items[i]) === document.activeElement) return i;
    return -1;
  },

  // The focus on the element itself, or on the part of it the user sees as
  // the control: a combo box's field, the tabs, a radio button.
  znkt_has_own_focus__deps: ['$Znk', '$ZnkTest'],
  znkt_has_own_focus: function (id) {
    var el = ZnkTest.element(id);
    var focus = document.activeElement;
    if (!el || !focus) return 0;
    if (focus === el || focus === el.znkFocus || focus === el.znkTabs) return 1;
    return focus.type === 'radio' && focus.closest('.znk-group') === el ? 1 : 0;
  },

  znkt_enabled__deps: ['$Znk', '$ZnkTest'],
  znkt_enabled: function (id) {
    var el = ZnkTest.element(id);
    if (!el) return 0;
    var target = Znk.focusable(el);
    for (var at = target; at; at = at.parentElement)
      if (at.disabled || at.classList.contains('znk-disabled')) return 0;
    return 1;
  },

  znkt_hint__deps: ['$ZnkTest'],
  znkt_hint: function (id) {
    var el = ZnkTest.element(id);
    return ZnkTest.string(el && el.znkHint ? el.znkHint : '');
  },

  // The page's own tip, where the pointer rests (Dom.js shows one at a time).
  znkt_hint_on_show: function () {
    var tip = document.getElementById('znk-hint');
    return allocateUTF8(tip && tip.isConnected ? tip.textContent : '');
  },

  // The notice under a field (Dom.js shows one at a time), if it points at this element.
  znkt_notice__deps: ['$ZnkTest'],
  znkt_notice: function (id) {
    var notice = document.getElementById('znk-notice');
    var el = ZnkTest.element(id);
    if (!notice || !el) return ZnkTest.string('');
    var box = el.getBoundingClientRect(), at = notice.getBoundingClientRect();
    var under = Math.abs(at.left - box.left) <= 8 && at.top >= box.bottom - 1 && at.top <= box.bottom + 24;
    return ZnkTest.string(under ? notice.textContent : '');
  },

  znkt_notices: function () { return document.querySelectorAll('#znk-notice').length; },

  znkt_dismiss_notices: function () {
    document.querySelectorAll('#znk-notice').forEach(function (notice) { notice.remove(); });
  },

  // A canvas's pixels as RGB, into memory the C++ side gives.
  znkt_canvas_size__deps: ['$ZnkTest'],
  znkt_canvas_size: function (id, out) {
    var el = ZnkTest.element(id);
    var canvas = el && el.tagName === 'CANVAS';
    HEAP32[(out >> 2) + 0] = canvas ? el.width : 0;
    HEAP32[(out >> 2) + 1] = canvas ? el.height : 0;
    return canvas ? 1 : 0;
  },

  znkt_canvas_pixels__deps: ['$ZnkTest'],
  znkt_canvas_pixels: function (id, rgb) {
    var el = ZnkTest.element(id);
    if (!el || el.tagName !== 'CANVAS' || !el.width || !el.height) return;
    var data = el.getContext('2d').getImageData(0, 0, el.width, el.height).data;
    for (var i = 0, o = rgb; i < data.length; i += 4) {
      // The margin a picture leaves is transparent, and the page's colour
      // shows through: the form's.
      var alpha = data[i + 3] / 255;
      HEAPU8[o++] = Math.round(data[i] * alpha + 0xf0 * (1 - alpha));
      HEAPU8[o++] = Math.round(data[i + 1] * alpha + 0xf0 * (1 - alpha));
      HEAPU8[o++] = Math.round(data[i + 2] * alpha + 0xf0 * (1 - alpha));
    }
  },

  // A multi-line field: its lines as laid out, its scroll bar, where its view begins.
  znkt_memo__deps: ['$ZnkTest'],
  znkt_memo: function (id, out) {
    var el = ZnkTest.element(id);
    if (!el || el.tagName !== 'TEXTAREA') return 0;
    var style = getComputedStyle(el);
    var line = parseFloat(style.lineHeight) || 13;
    var lines = el.value.split('\n').length;
    if (style.whiteSpace !== 'pre' && style.textWrap !== 'nowrap') {
      // The text laid out again in a block of the field's text width, which
      // breaks its lines where the field does.
      var mirror = document.createElement('div');
      ['fontFamily', 'fontSize', 'fontWeight', 'lineHeight', 'letterSpacing', 'whiteSpace',
       'overflowWrap', 'wordBreak', 'tabSize'].forEach(function (p) { mirror.style[p] = style[p]; });
      mirror.style.position = 'absolute';
      mirror.style.visibility = 'hidden';
      mirror.style.width = (el.clientWidth - parseFloat(style.paddingLeft) -
                            parseFloat(style.paddingRight)) + 'px';
      document.body.appendChild(mirror);
      mirror.textContent = '\u200b';
      var one = mirror.getBoundingClientRect().height;
      mirror.textContent = el.value + '\u200b';
      lines = Math.round(mirror.getBoundingClientRect().height / one);
      mirror.remove();
    }
    HEAP32[(out >> 2) + 0] = lines;
    HEAP32[(out >> 2) + 1] = style.overflowY === 'scroll' ||
      (style.overflowY === 'auto' && el.scrollHeight > el.clientHeight) ? 1 : 0;
    HEAP32[(out >> 2) + 2] = Math.round(el.scrollTop / line);
    HEAP32[(out >> 2) + 3] = el.scrollLeft;
    return 1;
  },

  // Counts the program's writes of the element's text from now on.
  znkt_watch_writes__deps: ['$Znk', '$ZnkTest'],
  znkt_watch_writes: function (id) {
    var el = ZnkTest.element(id);
    if (!el) return;
    var target = Znk.focusable(el);
    var own = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(target), 'value');
    ZnkTest.writes[id] = 0;
    Object.defineProperty(target, 'value', {
      configurable: true,
      get: function () { return own.get.call(this); },
      set: function (v) { ZnkTest.writes[id] += 1; own.set.call(this, v); },
    });
  },

  znkt_writes__deps: ['$ZnkTest'],
  znkt_writes: function (id) { return ZnkTest.writes[id] || 0; },

  znkt_unwatch_writes__deps: ['$ZnkTest'],
  znkt_unwatch_writes: function (id) {
    var el = ZnkTest.element(id);
    if (el) delete Znk.focusable(el).value;
    delete ZnkTest.writes[id];
  },

  znkt_page_has_focus: function () { return document.hasFocus() ? 1 : 0; },

  znkt_scroll_position: function (out) {
    HEAPF64[(out >> 3) + 0] = window.scrollX;
    HEAPF64[(out >> 3) + 1] = window.scrollY;
  },

  znkt_viewport: function (out) {
    HEAP32[(out >> 2) + 0] = document.documentElement.clientWidth;
    HEAP32[(out >> 2) + 1] = document.documentElement.clientHeight;
  },

  // The parts of a dialog's frame the user takes hold of, their border boxes:
  // 0 the title bar, 1 its close button, 2 the bottom right corner. None on
  // a frame of the page's row.
  znkt_frame_part__deps: ['$ZnkTest'],
  znkt_frame_part: function (id, which, out) {
    var el = ZnkTest.element(id);
    if (!el || !el.znkClient) return 0;
    var part = [el.znkTitleBar, el.querySelector('.znk-close'), el.querySelector('.znk-edge-se')][which];
    if (!part) return 0;
    ZnkTest.box(part, out);
    return 1;
  },

  // A point of the frame, in view, where a press meets no control.
  znkt_free_point__deps: ['$ZnkTest', '$ZnkFrames'],
  znkt_free_point: function (id, out) {
    var el = ZnkTest.element(id);
    if (!el) return 0;
    var client = el.znkClient || el;
    var box = client.getBoundingClientRect();
    for (var y = box.bottom - 3; y > box.top; y -= 7)
      for (var x = box.right - 3; x > box.left; x -= 7) {
        var hit = document.elementFromPoint(x, y);
        if (hit && hit.closest('.znk-form') === el && ZnkFrames.isBackground(el, hit)) {
          HEAPF64[(out >> 3) + 0] = x;
          HEAPF64[(out >> 3) + 1] = y;
          return 1;
        }
      }
    return 0;
  },

  // Sizes a dialog's frame as another script of the page might, by its style:
  // the outer size asked for, what the frame takes round its client area kept.
  znkt_style_frame_size__deps: ['$ZnkTest'],
  znkt_style_frame_size: function (id, width, height) {
    var el = ZnkTest.element(id);
    if (!el) return;
    var client = el.znkClient || el;
    client.style.width = width - (el.offsetWidth - client.offsetWidth) + 'px';
    client.style.height = height - (el.offsetHeight - client.offsetHeight) + 'px';
  },
});
