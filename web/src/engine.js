// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation module: loads the WebAssembly build of the calculator's
// core and calls its C interface with texts, answering parsed JSON.
import createVexnoModule from './vexno-web.js';

export async function loadEngine() {
  // Marks for the time a cold load takes to the first result.
  performance.mark('vexno-engine-start');
  const module = await createVexnoModule();
  performance.mark('vexno-engine-ready');

  // Texts go in through the module's heap: a plan can be larger than the
  // stack that the runtime's own string passing would use.
  function withTexts(texts, call) {
    const pointers = texts.map((text) => {
      const size = module.lengthBytesUTF8(text) + 1;
      const pointer = module._malloc(size);
      module.stringToUTF8(text, pointer, size);
      return pointer;
    });
    try {
      return call(...pointers);
    } finally {
      pointers.forEach((pointer) => module._free(pointer));
    }
  }
  const answer = (pointer) => JSON.parse(module.UTF8ToString(pointer));

  return {
    quantities: () => answer(module._vexno_quantities()),
    // texts: {H, h, R, f, P, m, beta, fstar, L} as typed; band 1..4.
    runCase(texts, band, separator) {
      const t = texts;
      return withTexts([t.H, t.h, t.R, t.f, t.P, t.m, t.beta, t.fstar, t.L, separator],
        (H, h, R, f, P, m, beta, fstar, L, sep) =>
          answer(module._vexno_run_case(H, h, R, f, P, m, band, beta, fstar, L, sep)));
    },
    isWholeNumber: (text) => withTexts([text], (p) => module._vexno_is_whole_number(p) === 1),
    readM: (H, h, R, separator) =>
      withTexts([H, h, R, separator], (a, b, c, d) => answer(module._vexno_read_m(a, b, c, d))),
    mChart: () => answer(module._vexno_m_chart()),
    newPlan: (separator) => withTexts([separator], (p) => module.UTF8ToString(module._vexno_new_plan(p))),
    plan: (text) => withTexts([text], (p) => answer(module._vexno_plan(p))),
    planCsv: (text) => withTexts([text], (p) => module.UTF8ToString(module._vexno_plan_csv(p))),
  };
}
