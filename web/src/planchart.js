// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's chart as SVG: each station's required gain against distance,
// its own distance marked, and the least gain that receives them all.

const NS = 'http://www.w3.org/2000/svg';
const W = 480;
const H = 300;
const PAD = { left: 44, right: 12, top: 12, bottom: 36 };
const DASHES = ['', '6 3', '2 3', '8 3 2 3', '12 4'];

function el(name, attributes, text) {
  const node = document.createElementNS(NS, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (text !== undefined) node.textContent = text;
  return node;
}

function ticks(low, high) {
  const span = Math.max(high - low, 1);
  const step = [1, 2, 5, 10, 20, 25, 50, 100, 200, 500, 1000, 2000, 5000].find((s) => span / s <= 8) || span / 5;
  const out = [];
  for (let v = Math.ceil(low / step) * step; v <= high; v += step) out.push(v);
  return out;
}

export function drawPlanChart(container, plan, computed) {
  const curves = computed.curves;
  const points = curves.flat();
  const svg = el('svg', { viewBox: `0 0 ${W} ${H}`, role: 'img', 'aria-label': 'Required gain against distance' });
  if (points.length === 0) {
    svg.append(el('text', { x: W / 2, y: H / 2, 'text-anchor': 'middle' }, 'No station computes yet.'));
    container.replaceChildren(svg);
    return;
  }
  const rMax = Math.max(...points.map((p) => p[0]), 2);
  const gains = points.map((p) => p[1]);
  const gMin = Math.min(...gains);
  const gMax = Math.max(...gains, gMin + 1);
  const x = (r) => PAD.left + ((r - 1) / Math.max(rMax - 1, 1)) * (W - PAD.left - PAD.right);
  const y = (g) => PAD.top + (1 - (g - gMin) / (gMax - gMin)) * (H - PAD.top - PAD.bottom);
  const axes = el('g', { stroke: 'currentColor', 'stroke-opacity': 0.4 });
  const labels = el('g', { 'font-size': 11 });
  for (const r of ticks(1, rMax)) {
    axes.append(el('line', { x1: x(r), x2: x(r), y1: PAD.top, y2: H - PAD.bottom }));
    labels.append(el('text', { x: x(r), y: H - PAD.bottom + 13, 'text-anchor': 'middle' }, String(r)));
  }
  for (const g of ticks(gMin, gMax)) {
    axes.append(el('line', { x1: PAD.left, x2: W - PAD.right, y1: y(g), y2: y(g) }));
    labels.append(el('text', { x: PAD.left - 4, y: y(g) + 4, 'text-anchor': 'end' }, String(g)));
  }
  labels.append(el('text', { x: (W + PAD.left) / 2, y: H - 4, 'text-anchor': 'middle' }, 'R, km'));
  labels.append(el('text', { x: 12, y: H / 2, transform: `rotate(-90 12 ${H / 2})`, 'text-anchor': 'middle' },
    'required gain, dB'));
  svg.append(axes, labels);
  const palette = ['#1f77b4', '#d62728', '#2ca02c', '#9467bd', '#8c564b', '#e377c2', '#7f7f7f', '#bcbd22'];
  curves.forEach((curve, i) => {
    if (curve.length === 0) return;
    const colour = palette[i % palette.length];
    const d = curve.map(([r, g], j) => `${j ? 'L' : 'M'}${x(r).toFixed(1)},${y(g).toFixed(1)}`).join('');
    const path = el('path', { d, fill: 'none', stroke: colour, 'stroke-width': 2,
      'stroke-dasharray': DASHES[Math.floor(i / palette.length) % DASHES.length] });
    path.append(el('title', {}, plan.stations[i].name || `station ${i + 1}`));
    svg.append(path);
    const own = Number(computed.rows[i][3]);
    const at = curve.find(([r]) => r === Math.max(1, own));
    if (at) svg.append(el('circle', { cx: x(at[0]), cy: y(at[1]), r: 4, fill: colour }));
  });
  const legend = document.createElement('ul');
  legend.className = 'legend';
  curves.forEach((curve, i) => {
    if (curve.length === 0) return;
    const item = document.createElement('li');
    const swatch = document.createElement('span');
    swatch.className = 'swatch';
    swatch.style.background = palette[i % palette.length];
    swatch.setAttribute('aria-hidden', 'true');
    item.append(swatch, plan.stations[i].name || `station ${i + 1}`);
    legend.append(item);
  });
  const least = computed.parsed.min_gain;
  if (least !== null && least !== undefined && Number.isFinite(Number(least))) {
    svg.append(el('line', { x1: PAD.left, x2: W - PAD.right, y1: y(Number(least)), y2: y(Number(least)),
      stroke: 'currentColor', 'stroke-dasharray': '8 4', 'stroke-width': 1.5 }));
  }
  container.replaceChildren(svg, legend);
}
