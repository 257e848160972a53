// SPDX-License-Identifier: GPL-3.0-or-later
// The reception plan: the site, the stations with their results, the
// summary and the gain-against-distance chart. The plan is kept as the
// plan file's JSON; every change goes through the calculation, which checks
// it, computes every station and gives the texts to show.
import { makeInput } from './inputs.js';
import { CHANNEL_ROWS } from './data.js';
import { drawPlanChart } from './planchart.js';
import { planChannels } from './channels.js';

const $ = (id) => document.getElementById(id);

const CHANNELS = planChannels(CHANNEL_ROWS);

function download(name, type, text) {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

export function startPlan(engine, quantities, mainWindow) {
  let plan = JSON.parse(engine.newPlan(mainWindow.separator()));
  plan.stations = [];
  let computed = null;
  let fileName = 'plan.vexplan';
  const siteInputs = {};
  const status = (text) => { $('plan-file-status').textContent = text; };

  // Which inputs the site holds and which key each column edits, from the
  // plan's own table; the file's keys are the quantities' keys.
  const siteKeys = quantities.planSite;
  const columnKeys = quantities.planColumns;
  for (const field of siteKeys) {
    const q = quantities.inputs.find((item) => item.key === field);
    const { parts, input } = makeInput(engine, q, 'site-', () => plan.site.sep, () => {});
    input.addEventListener('change', () => {
      plan.site[field] = input.value;
      update();
    });
    $('plan-site').append(...parts);
    siteInputs[field] = input;
  }

  // Sends the plan through the calculation and shows what comes back.
  function update() {
    const answer = engine.plan(JSON.stringify(plan));
    if (answer.error) {
      status(`This plan cannot be computed: ${answer.error}`);
      return false;
    }
    computed = answer;
    computed.parsed = JSON.parse(answer.json);
    render();
    return true;
  }

  function render() {
    for (const field of siteKeys) {
      siteInputs[field].value = plan.site[field] ?? '';
      siteInputs[field].vexnoCheck?.();
    }
    $('plan-separator').textContent = `Numbers written with “${plan.site.sep}”`;
    renderTable();
    const summary = $('plan-summary');
    summary.replaceChildren(...computed.parsed.summary.map((sentence) => {
      const p = document.createElement('p');
      p.textContent = sentence;
      return p;
    }));
    drawPlanChart($('plan-chart'), plan, computed);
  }

  function renderTable() {
    const table = $('plan-table');
    const head = document.createElement('thead');
    const headRow = head.insertRow();
    [...computed.headers, 'actions'].forEach((text) => {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = text;
      headRow.append(th);
    });
    const body = document.createElement('tbody');
    plan.stations.forEach((station, i) => {
      const tr = body.insertRow();
      const cells = computed.rows[i];
      cells.forEach((text, c) => {
        const header = computed.headers[c];
        const td = tr.insertCell();
        if (columnKeys[c]) {
          td.append(stationEditor(station, i, columnKeys[c], header, text));
          return;
        }
        td.textContent = text;
        td.dataset.column = header;
        if (header === 'notes') td.className = 'notes';
        else if (computed.failed[i]) td.className = 'failed';
      });
      const actions = tr.insertCell();
      const name = station.name || `station ${i + 1}`;
      const button = (text, label, action) => {
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = text;
        b.setAttribute('aria-label', `${label} ${name}`);
        b.addEventListener('click', action);
        actions.append(b);
      };
      button('Duplicate', 'Duplicate', () => {
        plan.stations.splice(i + 1, 0, structuredClone(station));
        update();
      });
      button('Delete', 'Delete', () => {
        plan.stations.splice(i, 1);
        update();
      });
    });
    table.replaceChildren(head, body);
  }

  function stationEditor(station, row, key, header, shown) {
    const label = `${header}, station ${row + 1}`;
    if (key === 'band') {
      const select = document.createElement('select');
      select.setAttribute('aria-label', label);
      quantities.bands.forEach((caption, b) => select.add(new Option(caption, String(b + 1))));
      select.value = String(station.band ?? 4);
      select.addEventListener('change', () => {
        station.band = Number(select.value);
        update();
      });
      return select;
    }
    const input = document.createElement('input');
    input.type = 'text';
    input.setAttribute('aria-label', label);
    // m shows the m used: "auto" becomes the chart's m where there is one.
    input.value = key === 'm' ? (station.m ?? '') : (station[key] ?? '');
    if (key === 'm' && shown !== input.value) input.title = `m read off the chart: ${shown}`;
    input.addEventListener('change', () => {
      const text = input.value;
      if (key === 'channel') {
        station.channel = text;
        const choice = CHANNELS.get(text);
        if (choice) {
          station.f = String(choice.frequency);
          station.band = choice.band;
        }
      } else {
        station[key] = text;
        // f typed by hand no longer is the channel's.
        const choice = key === 'f' && CHANNELS.get(station.channel || '');
        if (choice && String(choice.frequency) !== text) station.channel = '';
      }
      update();
    });
    return input;
  }

  function addStation(station) {
    station.name = station.name || `Station ${plan.stations.length + 1}`;
    plan.stations.push(station);
    update();
  }

  $('plan-add').addEventListener('click', () => {
    const template = JSON.parse(engine.newPlan(plan.site.sep)).stations[0];
    addStation(template);
  });
  $('plan-add-main').addEventListener('click', () => {
    const main = mainWindow.mainStation();
    let m = main.m;
    // m is typed with the page's separator; the plan may use the other one.
    if (mainWindow.separator() !== plan.site.sep) m = m.replace(mainWindow.separator(), plan.site.sep);
    addStation({ name: '', channel: '', H: main.H, R: main.R, f: main.f, P: main.P, m, band: main.band });
  });
  $('plan-new').addEventListener('click', () => {
    plan = JSON.parse(engine.newPlan(mainWindow.separator()));
    plan.stations = [];
    fileName = 'plan.vexplan';
    update();
    status('New plan.');
  });
  $('plan-open').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    if (!file) return;
    const text = await file.text();
    const answer = engine.plan(text);
    if (answer.error) {
      status(`Cannot open “${file.name}”: ${answer.error}`);
      return;
    }
    plan = JSON.parse(answer.file);
    fileName = file.name;
    update();
    status(`Opened “${file.name}”.`);
    event.target.value = '';
  });
  $('plan-save').addEventListener('click', () => {
    if (!update()) return;
    download(fileName, 'application/x-vexno-plan', computed.file);
    status(`Saved as “${fileName}”.`);
  });
  $('plan-csv').addEventListener('click', () => {
    if (!update()) return;
    download(fileName.replace(/\.vexplan$/, '') + '.csv', 'text/csv', engine.planCsv(JSON.stringify(plan)));
    status('Results exported as CSV.');
  });

  update();
}
