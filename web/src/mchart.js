// SPDX-License-Identifier: GPL-3.0-or-later
// The m chart as SVG, drawn from the calculation's own curves (the point
// table the reading of m interpolates in), with the point of the last
// calculation marked.

const NS = 'http://www.w3.org/2000/svg';
const LEFT = 30;
const TOP = 20;
const SIDE = 210;  // the 10 x 10 grid, 21 units a cell
const x = (r) => LEFT + r * SIDE;
const y = (m) => TOP + (1 - m) * SIDE;

function el(name, attributes, text) {
  const node = document.createElementNS(NS, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (text !== undefined) node.textContent = text;
  return node;
}

const comma = (value) => String(value).replace('.', ',');

export function drawMChart(container, chart) {
  const svg = el('svg', { viewBox: '0 0 260 260', role: 'img', 'aria-labelledby': 'm-chart-title m-chart-desc' });
  svg.append(el('title', { id: 'm-chart-title' }, 'Chart of m against R/r'));
  svg.append(el('desc', { id: 'm-chart-desc' },
    'Three curves of m against R/r, for square root of h over H 0.1, 0.2 and 0.3; ' +
    'all start at m 1 and end at m 0.13.'));
  svg.append(el('rect', { x: 0, y: 0, width: 260, height: 260, fill: '#ffffff' }));
  const ink = el('g', { stroke: '#000000', fill: 'none' });
  for (let i = 0; i <= 10; ++i) {
    ink.append(el('line', { x1: x(i / 10), y1: y(0), x2: x(i / 10), y2: y(1), 'stroke-width': 1.5 }));
    ink.append(el('line', { x1: x(0), y1: y(i / 10), x2: x(1), y2: y(i / 10), 'stroke-width': 1.5 }));
  }
  svg.append(ink);
  const labels = el('g', { 'font-size': 9, 'font-style': 'italic', fill: '#000000', 'font-family': 'serif' });
  for (let i = 0; i <= 10; ++i) {
    const value = i === 10 ? '1' : i === 0 ? '0' : comma(i / 10);
    labels.append(el('text', { x: x(0) - 3, y: y(i / 10) + 3, 'text-anchor': 'end' }, value));
    if (i > 0) labels.append(el('text', { x: x(i / 10), y: y(0) + 11, 'text-anchor': 'middle' }, value));
  }
  labels.append(el('text', { x: x(0), y: TOP - 6, 'text-anchor': 'middle' }, 'm'));
  labels.append(el('text', { x: x(0.9), y: y(0.03), 'text-anchor': 'middle' }, 'R/r'));
  chart.curves.forEach((curve, i) => {
    const d = curve.line.map(([r, m], j) => `${j ? 'L' : 'M'}${x(r).toFixed(2)},${y(m).toFixed(2)}`).join('');
    svg.append(el('path', { d, stroke: '#000000', 'stroke-width': 2.5, fill: 'none' }));
    const [lr, lm] = curve.line[Math.round(curve.line.length * 0.62)];
    const labelAt = [0.55, 0.76, 0.76][i] ?? 0.76;
    const labelM = [0.74, 0.66, 0.56][i] ?? 0.5;
    svg.append(el('line', { x1: x(labelAt), y1: y(labelM) + 2, x2: x(lr), y2: y(lm), stroke: '#000000' }));
    labels.append(el('text', { x: x(labelAt), y: y(labelM) }, i === 0 ? `√h/H = ${comma(curve.ratio)}` : comma(curve.ratio)));
  });
  svg.append(labels);
  const marker = el('g', { visibility: 'hidden' });
  marker.append(el('circle', { r: 5, fill: 'none', stroke: '#c00000', 'stroke-width': 2.5 }));
  marker.append(el('circle', { r: 1.5, fill: '#c00000' }));
  svg.append(marker);
  container.replaceChildren(svg);
  return { svg, marker };
}

// Marks the point [R/r, sqrt(h/H)] at the m the chart gives, or hides the mark.
export function markMChart(chart, point, m) {
  if (!point || m === null || m === undefined || point[0] < 0 || point[0] > 1) {
    chart.marker.setAttribute('visibility', 'hidden');
    return;
  }
  chart.marker.setAttribute('transform', `translate(${x(point[0]).toFixed(2)},${y(m).toFixed(2)})`);
  chart.marker.setAttribute('visibility', 'visible');
}
