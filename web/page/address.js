// The page's address: "#step=I" names the tree after insertion I (at its
// last step), "#step=I.J" the J'th step of insertion I, both from 1, and
// "#step=I.Ja" the first half of that step, a double rotation; the
// playground puts "keys=K,K,..." before it, joined by "&".
//
// An address is not repaired silently: what the page cannot take as
// written comes back as warnings, short sentences that the page shows
// beside the tree, and the page opens what it can. For a step, on every
// page: a number past either end is taken as the nearest end, and a step
// that is not one or two whole numbers ("abc", "2x", "1.2.3") opens the
// first step. "view=234" opens the 2-3-4 view beside the tree. The lessons
// page puts "lesson=N" and "lang=L" before the step, which it reads itself.

const PARAMETERS = ['keys', 'lang', 'lesson', 'step', 'view'];
const VIEWS = ['234'];

// A piece of text as a message quotes it: at most 40 characters.
export function quoted(text) {
  return '\u201c' + (text.length > 40 ? text.slice(0, 40) + '\u2026' : text) + '\u201d';
}

// `count` and `noun`, plural but for one: "1 key", "10,000 keys".
export function counted(count, noun) {
  return `${count.toLocaleString('en')} ${noun}${count === 1 ? '' : 's'}`;
}

// The address of flat step `at` of `replay`, after `prefix` ("" for none);
// of its first half when `half` is true.
export function stepAddress(replay, at, prefix, half = false) {
  const entry = replay.steps[at];
  const last = entry.index === replay.insertions[entry.insertion].steps.length - 1 && !half;
  const step = `step=${entry.insertion + 1}${last ? '' : '.' + (entry.index + 1)}${half ? 'a' : ''}`;
  return '#' + (prefix ? prefix + '&' : '') + step;
}

// The warning for an address that asks for the first half of flat step
// `at` of `replay`, a step that is not a double rotation and has no halves;
// the page shows the whole step.
export function noFirstHalf(replay, at) {
  const written = quoted(stepAddress(replay, at, '', true).slice(1));
  return `The address\u2019s ${written} names the first half of a step that is no double rotation; ` +
    'the whole step is shown.';
}

// What `hash` says:
//   keys: the "keys=" part, `raw` as written and `text` decoded from
//     percent-encoding (null when it is not valid percent-encoded UTF-8);
//     "" for both when there is none;
//   step: null when there is no "step=", else {written, insertion, index,
//     half} with the numbers as written (index undefined for "step=I") or
//     null when they are not numbers, and half true for "I.Ja";
//   view: the view that "view=" names ("234"), or null for none or one
//     not known;
//   warnings: for a part that is not understood, a parameter given more
//     than once (the first counts), an empty key between commas, and a
//     view not known.
export function readAddress(hash) {
  const warnings = [];
  const values = new Map();
  for (const part of hash.replace(/^#/, '').split('&')) {
    if (part === '') continue;
    const equals = part.indexOf('=');
    const name = equals === -1 ? null : part.slice(0, equals);
    if (!PARAMETERS.includes(name)) {
      warnings.push(`The address\u2019s ${quoted(part)} is not understood; it is left out.`);
    } else if (values.has(name)) {
      values.get(name).count += 1;
    } else {
      values.set(name, { value: part.slice(equals + 1), count: 1 });
    }
  }
  for (const [name, { count }] of values) {
    if (count > 1) warnings.push(`The address gives ${quoted(name + '=')} ${count} times; the first is used.`);
  }
  const keys = keysOf(values.get('keys')?.value ?? '', warnings);
  const step = values.has('step') ? stepOf(values.get('step').value) : null;
  return { keys, step, view: viewOf(values.get('view')?.value ?? null, warnings), warnings };
}

function viewOf(value, warnings) {
  if (value === null || VIEWS.includes(value)) return value;
  warnings.push(`The address\u2019s ${quoted('view=' + value)} names no view; the tree is shown alone.`);
  return null;
}

function keysOf(raw, warnings) {
  let text = null;
  try {
    text = decodeURIComponent(raw);
  } catch {
    return { raw, text };
  }
  const empty = text.includes(',') ? text.split(',').filter((key) => key.trim() === '').length : 0;
  if (empty > 0) {
    warnings.push(`The address holds ${counted(empty, 'empty key')} between commas; ` +
      `${empty === 1 ? 'it is' : 'they are'} left out.`);
  }
  return { raw, text };
}

function stepOf(value) {
  const written = quoted('step=' + value);
  const match = /^(-?\d+)(?:\.(-?\d+)(a?))?$/.exec(value);
  if (!match) return { written, insertion: null, index: null, half: false };
  return { written, insertion: Number(match[1]), index: match[2] === undefined ? undefined : Number(match[2]),
    half: match[3] === 'a' };
}

// The flat step that `hash` opens in `replay` (null when it names none, or
// the recording is empty), whether it asks for the step's first half (the
// page shows it where the step is a double rotation), and every warning
// about the address:
// readAddress's, one for a step that is not numbers, and one for each
// number taken as the nearest end.
export function openAddress(hash, replay) {
  const { step, warnings } = readAddress(hash);
  if (step === null) return { at: null, half: false, warnings };
  if (replay.steps.length === 0) {
    warnings.push(`The address\u2019s ${step.written} names no step: the tree is empty.`);
    return { at: null, half: false, warnings };
  }
  if (step.insertion === null) {
    warnings.push(`The address\u2019s ${step.written} names no step; the first step is shown.`);
    return { at: 0, half: false, warnings };
  }
  const insertions = replay.insertions.length;
  const insertion = Math.max(1, Math.min(insertions, step.insertion));
  if (insertion !== step.insertion) {
    const end = insertion === 1 ? 'first' : 'last';
    warnings.push(`The address\u2019s ${step.written} names no insertion; insertion ${insertion}, the ${end}, is shown.`);
  }
  const count = replay.insertions[insertion - 1].steps.length;
  const index = step.index === undefined ? count : Math.max(1, Math.min(count, step.index));
  if (step.index !== undefined && index !== step.index) {
    const end = index === 1 ? 'first' : 'last';
    warnings.push(`The address\u2019s ${step.written} names no step: insertion ${insertion} has ` +
      `${counted(count, 'step')}; its ${end} is shown.`);
  }
  return { at: replay.starts[insertion - 1] + index - 1, half: step.half, warnings };
}
