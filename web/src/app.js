// SPDX-License-Identifier: GPL-3.0-or-later
// The main page: the ten inputs, Calculate, the six results, warnings and
// failures inline, and the ways into the channel table, the m chart, the
// plan and the help text.
import { loadEngine } from './engine.js';
import { accessibleName, makeInput } from './inputs.js';
import { CHANNEL_ROWS, HELP_LINES } from './data.js';
import { drawMChart, markMChart } from './mchart.js';
import { startPlan } from './plan.js';
import { channelPick, renderChannelTable } from './channels.js';

const $ = (id) => document.getElementById(id);

// The separator of the browser's language, when it is one of the two the
// page offers; a point otherwise.
function languageSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  const decimal = parts.find((p) => p.type === 'decimal');
  return decimal && decimal.value === ',' ? ',' : '.';
}

function initialText(q, separator) {
  return q.initialText.replace('.', separator);
}

async function main() {
  const engine = await loadEngine();
  const quantities = engine.quantities();
  const inputs = {};
  const form = $('case-form');
  const separatorBox = $('separator');
  let separator = languageSeparator();
  separatorBox.value = separator;
  const getSeparator = () => separator;
  const calculateNow = () => calculate();

  for (const container of form.querySelectorAll('[data-inputs]')) {
    for (const key of container.dataset.inputs.split(' ')) {
      const q = quantities.inputs.find((item) => item.key === key);
      const { parts, input } = makeInput(engine, q, 'in-', getSeparator, calculateNow);
      input.value = initialText(q, separator);
      container.append(...parts);
      inputs[key] = input;
    }
  }
  $('f-hint-text').textContent = quantities.inputs.find((q) => q.key === 'f').hint;

  const bandQuantity = quantities.inputs.find((q) => q.key === 'band');
  const bandButtons = quantities.bands.map((caption, i) => {
    const label = document.createElement('label');
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'band';
    radio.value = String(i + 1);
    radio.id = `band-${i + 1}`;
    radio.setAttribute('aria-label', `band ${caption}`);
    radio.checked = String(i + 1) === bandQuantity.initialText;
    radio.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        calculate();
      }
    });
    label.append(radio, document.createTextNode(caption));
    $('bands').append(label);
    return radio;
  });
  $('band-group').setAttribute('aria-describedby', 'band-meaning');
  const bandMeaning = document.createElement('p');
  bandMeaning.id = 'band-meaning';
  bandMeaning.className = 'hidden-text';
  bandMeaning.textContent = bandQuantity.meaning;
  $('band-group').append(bandMeaning);

  // The six results, each under the desktop control's accessible name.
  const results = [];
  quantities.results.forEach((q, i) => {
    if (q.key === '' && q.symbol === 'gain') {
      const gain = $('result-gain');
      gain.setAttribute('aria-label', accessibleName(q));
      results[i] = gain;
      return;
    }
    const dt = document.createElement('dt');
    dt.textContent = q.spokenSymbol;
    const dd = document.createElement('dd');
    const out = document.createElement('output');
    out.id = `result-${i}`;
    out.setAttribute('aria-label', accessibleName(q));
    out.textContent = '0';
    dd.append(out);
    if (q.unit) dd.append(` ${q.unit}`);
    $('result-list').append(dt, dd);
    results[i] = out;
  });
  $('result-gain').setAttribute('aria-describedby', 'gain-caption');

  separatorBox.addEventListener('change', () => {
    const old = separator;
    separator = separatorBox.value;
    // The decimal texts keep their numbers: their separator follows.
    for (const key of ['m', 'beta']) inputs[key].value = inputs[key].value.replaceAll(old, separator);
    for (const key of Object.keys(inputs)) inputs[key].vexnoCheck?.();
  });

  let lastPoint = null;  // H, h and R texts of the last successful run
  let chart = null;  // drawn once the calculator is ready

  function texts() {
    const t = {};
    for (const key of Object.keys(inputs)) t[key] = inputs[key].value;
    return t;
  }

  function fillList(list, items) {
    list.replaceChildren(...items.map((text) => {
      const li = document.createElement('li');
      li.textContent = text;
      return li;
    }));
  }

  // The copied table's lines: symbol, text and unit, tab-separated.
  const tableLine = (q, value) => `${q.spokenSymbol}\t${value}\t${q.unit}\n`;
  function inputLines() {
    return quantities.inputs.map((q) => tableLine(q, q.key === 'band'
      ? (quantities.bands[bandButtons.findIndex((b) => b.checked)] ?? '') : inputs[q.key].value)).join('');
  }
  let calculatedInputs = '';  // the input lines of the last calculation that gave results

  function calculate() {
    const band = bandButtons.findIndex((b) => b.checked) + 1;
    const t = texts();
    const lines = inputLines();
    const run = engine.runCase(t, band, separator);
    const answer = JSON.parse(run.answer);
    fillList($('messages'), answer.messages);
    fillList($('notes'), answer.notes || []);
    const outcome = $('outcome');
    const failure = $('failure');
    if (answer.results) {
      answer.results.forEach((text, i) => { results[i].textContent = text; });
      failure.hidden = true;
      outcome.dataset.outcome = 'results';
      delete outcome.dataset.step;
      delete outcome.dataset.errorClass;
      lastPoint = { H: t.H, h: t.h, R: t.R };
      calculatedInputs = lines;
      showChartPoint();
      announce(`Required gain: ${answer.results[5]} dB.`);
    } else {
      // The results keep the last run's texts; the failure says why.
      const error = answer.error;
      let message = error.message;
      if (message && message.at(-1) > '.') message += '.';
      $('failure-message').textContent = message;
      $('failure-explanation').textContent = run.explanation;
      failure.hidden = false;
      outcome.dataset.outcome = 'failed';
      outcome.dataset.step = String(error.step);
      outcome.dataset.errorClass = error.class;
      // The error box's text on one line, as the desktop announces it.
      announce(['Calculation failed.', message, run.explanation, ...run.notes].join(' ').replace(/\s+/g, ' ').trim());
      const culprit = run.inputs && run.inputs[0];
      if (culprit === 'band') bandButtons.find((b) => b.checked)?.focus();
      else if (culprit && inputs[culprit]) {
        inputs[culprit].focus();
        inputs[culprit].select();
      }
    }
    outcome.dataset.runs = String(Number(outcome.dataset.runs || 0) + 1);
  }

  function announce(text) {
    // A changed text is what a live region reads; the same gain twice is
    // announced twice.
    const region = $('announcer');
    region.textContent = region.textContent === text ? `${text}\u00a0` : text;
  }

  function showChartPoint() {
    if (!lastPoint) return;
    const reading = engine.readM(lastPoint.H, lastPoint.h, lastPoint.R, separator);
    if (chart) markMChart(chart, reading.point, reading.value);
    $('m-reading').textContent = reading.words;
    const use = $('use-m');
    use.hidden = !reading.m;
    if (reading.m) use.textContent = `Use m = ${reading.m}`;
    use.dataset.m = reading.m || '';
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    calculate();
  });

  $('use-m').addEventListener('click', () => {
    inputs.m.value = $('use-m').dataset.m;
    inputs.m.focus();
  });

  const openSection = (id, focus) => {
    const section = $(id);
    section.open = true;
    section.scrollIntoView({ block: 'start' });
    (focus || section.querySelector('summary')).focus();
  };
  $('open-channels').addEventListener('click', () => openSection('channels-section'));
  $('open-chart').addEventListener('click', () => {
    showChartPoint();
    openSection('chart-section');
  });

  $('copy-results').addEventListener('click', async () => {
    // The inputs the shown results came from, not what the boxes say since;
    // before any calculation the results are the page's first ones.
    let text = calculatedInputs || inputLines();
    quantities.results.forEach((q, i) => { text += tableLine(q, results[i].textContent); });
    try {
      await navigator.clipboard.writeText(text);
      $('copy-status').textContent = 'Results copied.';
    } catch {
      $('copy-status').textContent = 'The browser did not allow copying; select the results to copy them.';
    }
  });

  $('loading').remove();
  document.body.dataset.ready = 'true';
  performance.mark('vexno-ready');
  window.vexnoCalculate = calculate;

  // The reference parts come after the calculator is ready to use.
  await new Promise((resolve) => setTimeout(resolve, 0));
  chart = drawMChart($('m-chart'), engine.mChart());
  showChartPoint();
  renderChannelTable($('channel-table'), CHANNEL_ROWS, (row) => {
    const pick = channelPick(row);
    inputs.f.value = String(pick.frequency);
    inputs.f.vexnoCheck();
    if (pick.band) bandButtons[pick.band - 1].checked = true;
    inputs.f.focus();
    inputs.f.scrollIntoView({ block: 'center' });
  });
  $('help-text').textContent = HELP_LINES.join('\n');

  startPlan(engine, quantities, {
    separator: getSeparator,
    mainStation: () => ({
      ...texts(), band: bandButtons.findIndex((b) => b.checked) + 1,
    }),
  });

  document.body.dataset.complete = 'true';
  // Keeping the page for offline use waits until it is in use.
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

main().catch((error) => {
  $('loading').textContent = `The calculation could not be loaded: ${error.message}`;
});
