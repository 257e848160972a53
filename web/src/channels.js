// SPDX-License-Identifier: GPL-3.0-or-later
// The TV channel table, rendered from the same rows as the desktop's, with
// a pick on every channel that fills f and the band.

const BANDS = { I: 1, II: 2, III: 3, IV: 4, V: 4, 'V*': 4 };
const PLAN_BANDS = { I: 1, II: 2, III: 3, IV: 4, V: 4 };

// The channel's middle frequency in whole MHz as the desktop's table gives
// it to the f box: the middle of the band width, a half going to the even
// neighbour (52,5 gives 52); null where the band width is not two numbers,
// each a whole or a half. Its band button, 0 for a cable channel.
export function channelPick(row) {
  const texts = (row.cells[4] ?? '').split('-').map((e) => e.trim());
  const edges = texts.map((e) => (e === '' ? NaN : Number(e.replace(',', '.'))));
  const usable = edges.length === 2 && edges.every((e) => Number.isInteger(e * 2));
  let frequency = null;
  if (usable) {
    const halves = edges[0] * 2 + edges[1] * 2;
    const whole = Math.floor(halves / 4);
    const rest = halves % 4;
    frequency = rest > 2 || (rest === 2 && whole % 2 !== 0) ? whole + 1 : whole;
  }
  return { frequency, band: BANDS[row.cells[0]] || 0 };
}

// The broadcast channels a plan's station can be set to, by name, as the
// desktop's plan offers them: bands I to V (IV and V share a button), f
// as a pick in the table gives it; the first row of a name counts.
export function planChannels(rows) {
  const channels = new Map();
  for (const row of rows) {
    const band = PLAN_BANDS[row.cells[0]?.trim()];
    if (row.kind !== 'channel' || !band) continue;
    const { frequency } = channelPick(row);
    const name = row.cells[1].trim();
    if (frequency !== null && !channels.has(name)) channels.set(name, { frequency, band });
  }
  return channels;
}

const HEADINGS = ['Frequency band', 'TV channel #', 'λ mid of channel, m', 'f mid of channel, MHz',
  'Band width, MHz', 'Video carrier, MHz', 'Audio carrier, MHz'];

export function renderChannelTable(table, rows, onPick) {
  const head = table.createTHead().insertRow();
  for (const text of HEADINGS) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = text;
    head.append(th);
  }
  const body = table.createTBody();
  for (const row of rows) {
    const tr = body.insertRow();
    if (row.kind === 'section') {
      tr.className = 'section';
      const th = document.createElement('th');
      th.colSpan = 7;
      th.scope = 'colgroup';
      th.textContent = row.cells[0];
      tr.append(th);
      continue;
    }
    if (row.kind === 'split') {
      tr.className = 'section';
      tr.insertCell().textContent = row.cells[0];
      const th = document.createElement('th');
      th.colSpan = 6;
      th.scope = 'colgroup';
      th.textContent = row.cells[1];
      tr.append(th);
      continue;
    }
    if (row.italic) tr.className = 'italic';
    row.cells.forEach((text, i) => {
      const cell = tr.insertCell();
      if (i !== 1) {
        cell.textContent = text;
        return;
      }
      const pick = channelPick(row);
      if (pick.frequency === null) {
        cell.textContent = text;
        return;
      }
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = text;
      const band = row.cells[0] ? `, band ${row.cells[0]}` : '';
      button.setAttribute('aria-label', `Use channel ${text}: f = ${pick.frequency} MHz${band}`);
      button.addEventListener('click', () => onPick(row));
      cell.append(button);
    });
  }
}
