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
// first step. "view=234" opens the 2-3-4 view beside the tree, "lang=tr"
// the page in Turkish. The lessons page puts "lesson=N" before the step,
// which it reads itself.

import { LANGUAGES, counted, language, say } from './words.js';

const PARAMETERS = ['keys', 'lang', 'lesson', 'step', 'view'];
const VIEWS = ['234'];

// A piece of text as a message quotes it: at most 40 characters.
export function quoted(text) {
  return '\u201c' + (text.length > 40 ? text.slice(0, 40) + '\u2026' : text) + '\u201d';
}

// The address of flat step `at` of `replay`, after `prefix` ("" for none);
// of its first half when `half` is true; with the language spoken unless
// it is the first (English).
export function stepAddress(replay, at, prefix, half = false) {
  const entry = replay.steps[at];
  const last = entry.index === replay.insertions[entry.insertion].steps.length - 1 && !half;
  const step = `step=${entry.insertion + 1}${last ? '' : '.' + (entry.index + 1)}${half ? 'a' : ''}`;
  return '#' + (prefix ? prefix + '&' : '') + step + languagePart();
}

// The address of no step, after `prefix`: "" for none and the first
// language.
export function stepless(prefix) {
  const parts = [prefix, languagePart().slice(1)].filter((part) => part !== '');
  return parts.length === 0 ? '' : '#' + parts.join('&');
}

// "&lang=tr" while the page speaks another language than the first, or "".
function languagePart() {
  return language() === LANGUAGES[0] ? '' : '&lang=' + language();
}

// The warning for an address that asks for the first half of flat step
// `at` of `replay`, a step that is not a double rotation and has no halves;
// the page shows the whole step.
export function noFirstHalf(replay, at) {
  const written = quoted(stepAddress(replay, at, '', true).slice(1));
  return say('address.no-first-half', { step: written });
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
//   lang: the language that "lang=" names ("tr"), or null for none or one
//     the page does not speak;
//   warnings: for a part that is not understood, a parameter given more
//     than once (the first counts), an empty key between commas, a view
//     and a language not known.
export function readAddress(hash) {
  const warnings = [];
  const values = new Map();
  for (const part of hash.replace(/^#/, '').split('&')) {
    if (part === '') continue;
    const equals = part.indexOf('=');
    const name = equals === -1 ? null : part.slice(0, equals);
    if (!PARAMETERS.includes(name)) {
      warnings.push(say('address.unknown', { part: quoted(part) }));
    } else if (values.has(name)) {
      values.get(name).count += 1;
    } else {
      values.set(name, { value: part.slice(equals + 1), count: 1 });
    }
  }
  for (const [name, { count }] of values) {
    if (count > 1) warnings.push(say('address.repeated', { name: quoted(name + '='), count }));
  }
  const keys = keysOf(values.get('keys')?.value ?? '', warnings);
  const step = values.has('step') ? stepOf(values.get('step').value) : null;
  return { keys, step, view: viewOf(values.get('view')?.value ?? null, warnings),
    lang: langOf(values.get('lang')?.value ?? null, warnings), warnings };
}

function langOf(value, warnings) {
  if (value === null || LANGUAGES.includes(value)) return value;
  warnings.push(say('address.lang', { part: quoted('lang=' + value), languages: LANGUAGES.join(', ') }));
  return null;
}

function viewOf(value, warnings) {
  if (value === null || VIEWS.includes(value)) return value;
  warnings.push(say('address.view', { part: quoted('view=' + value) }));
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
    warnings.push(counted(empty, 'address.empty-keys'));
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
    warnings.push(say('address.empty-tree', { step: step.written }));
    return { at: null, half: false, warnings };
  }
  if (step.insertion === null) {
    warnings.push(say('address.not-step', { step: step.written }));
    return { at: 0, half: false, warnings };
  }
  const insertions = replay.insertions.length;
  const insertion = nearestInsertion(step.insertion, insertions);
  if (insertion !== step.insertion) {
    const end = insertion === 1 ? 'first' : 'last';
    warnings.push(say(`address.insertion.${end}`, { step: step.written, insertion }));
  }
  const count = replay.insertions[insertion - 1].steps.length;
  const index = step.index === undefined ? count : Math.max(1, Math.min(count, step.index));
  if (step.index !== undefined && index !== step.index) {
    const end = index === 1 ? 'first' : 'last';
    warnings.push(say(`address.index.${end}`, { step: step.written, insertion, steps: counted(count, 'count.step') }));
  }
  return { at: replay.starts[insertion - 1] + index - 1, half: step.half, warnings };
}

// The insertion (from 0) of the step that `hash` opens in a recording of
// `count` insertions, as openAddress finds it, known before the recording's
// steps are: the first when the address names no step. Precondition:
// count > 0.
export function addressedInsertion(hash, count) {
  const { step } = readAddress(hash);
  return step === null || step.insertion === null ? 0 : nearestInsertion(step.insertion, count) - 1;
}

// The insertion (from 1) of 1..count nearest to `insertion`.
function nearestInsertion(insertion, count) {
  return Math.max(1, Math.min(count, insertion));
}
