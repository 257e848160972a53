// SPDX-License-Identifier: GPL-3.0-or-later
// Labelled input boxes as the desktop has them: symbol, box, unit and hint,
// and for whole numbers the mark and note of a text that counts as 0, the
// Up and Down keys stepping by one, typing held to digits, signs and the
// separator.

// "H, transmitter antenna height, m": symbol, meaning and unit, the name
// the desktop's controls carry for screen readers.
export function accessibleName(q) {
  return `${q.spokenSymbol}, ${q.meaning}` + (q.unit ? `, ${q.unit}` : '');
}

function notWholeNote(text) {
  return text === ''
    ? 'The box is empty, which is not a whole number: it counts as 0.'
    : `'${text}' is not a whole number: it counts as 0.`;
}

// Builds one labelled input row: symbol, box, unit, then the hint and the
// note that a whole-number box shows for text that counts as 0.
export function makeInput(engine, q, idPrefix, getSeparator, onEnter) {
  const id = `${idPrefix}${q.key}`;
  const label = document.createElement('label');
  label.htmlFor = id;
  label.textContent = q.spokenSymbol;
  const field = document.createElement('span');
  field.className = 'field';
  const input = document.createElement('input');
  input.type = 'text';
  input.id = id;
  input.name = q.key;
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.setAttribute('aria-label', accessibleName(q));
  input.inputMode = q.kind === 'whole' ? 'numeric' : 'decimal';
  field.append(input);
  const unit = document.createElement('span');
  unit.className = 'unit';
  unit.textContent = q.unit;
  unit.setAttribute('aria-hidden', 'true');
  const parts = [label, field, unit];
  const described = [];
  if (q.hint) {
    const hint = document.createElement('p');
    hint.className = 'hint';
    hint.id = `${id}-hint`;
    hint.textContent = q.hint;
    parts.push(hint);
    described.push(hint.id);
  }
  if (q.kind === 'whole') {
    const note = document.createElement('p');
    note.className = 'note';
    note.id = `${id}-note`;
    note.hidden = true;
    parts.push(note);
    described.push(note.id);
    const check = () => {
      const whole = engine.isWholeNumber(input.value);
      field.classList.toggle('not-whole', !whole);
      note.hidden = whole;
      note.textContent = whole ? '' : notWholeNote(input.value);
      input.setAttribute('aria-invalid', whole ? 'false' : 'true');
    };
    input.addEventListener('input', check);
    input.vexnoCheck = check;
    // Typing takes digits, signs and the separator, as the desktop's boxes
    // do; pasting is not filtered.
    input.addEventListener('beforeinput', (event) => {
      if (event.inputType !== 'insertText' || event.data === null) return;
      const allowed = new Set([...'0123456789+-', getSeparator()]);
      if (![...event.data].every((c) => allowed.has(c))) event.preventDefault();
    });
    // Up and Down step by one, wrapping round at the 32-bit limits.
    input.addEventListener('keydown', (event) => {
      if ((event.key !== 'ArrowUp' && event.key !== 'ArrowDown') || event.altKey || event.ctrlKey) return;
      event.preventDefault();
      const value = engine.isWholeNumber(input.value) ? wholeValue(input.value) : 0;
      input.value = String((value + (event.key === 'ArrowUp' ? 1 : -1)) | 0);
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
  }
  if (described.length) input.setAttribute('aria-describedby', described.join(' '));
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      onEnter();
    }
  });
  return { parts, input };
}

// The value of a text that reads as a whole number: decimal or $hex.
function wholeValue(text) {
  const t = text.trim();
  const negative = t.startsWith('-');
  const body = t.replace(/^[+-]/, '');
  const value = body.startsWith('$') ? parseInt(body.slice(1), 16) : parseInt(body, 10);
  return (negative ? -value : value) | 0;
}

