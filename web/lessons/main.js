// The lessons page: the lessons above the stepper, each a few paragraphs
// about a small recording that rbtree-show made when it wrote the page.
// Choosing a lesson loads its recording into the stepper at the step it
// opens at; the steps and nodes its words name come from that recording.
// The page's island (#rbtree-steps) holds {lang, lessons (lessons.json),
// recordings: {LANG: [{recording, trees}, ...]}}: in every language a
// recording for each lesson, so that the language switch keeps the step.
import { $ } from '../page/dom.js';
import { Stepper } from '../page/stepper.js';
import { Practice } from '../page/practice.js';
import { NodeNames } from '../page/names.js';
import { Replay } from '../page/replay.js';
import { treeFigures } from '../page/tree234.js';
import { LANGUAGES, language, say } from '../page/words.js';
import { speakPage } from '../page/language.js';
import { lessonParts, nodeOfKey } from './references.js';
import { drawUpDown } from './updown.js';

// A new HTML element with `attributes`, appended to `parent`.
function addElement(parent, name, attributes = {}) {
  const element = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  parent.appendChild(element);
  return element;
}

// What an address ("#lesson=3&lang=tr&step=4.2") says of the lessons: the
// lesson, from 0 (0 for none or one not there), and the language, or null.
function lessonAddress(hash, count) {
  const lesson = Number(/(?:^#|&)lesson=(\d+)(?:&|$)/.exec(hash)?.[1] ?? 1);
  const lang = /(?:^#|&)lang=([a-z]+)(?:&|$)/.exec(hash)?.[1] ?? null;
  return { lesson: lesson >= 1 && lesson <= count ? lesson - 1 : 0, lang: LANGUAGES.includes(lang) ? lang : null };
}

// The step an event reference opens: a double rotation at its first half,
// so that the learner steps through both.
function eventAddress({ kind, insertion, index }) {
  return `#step=${insertion}.${index}${kind === 'double' ? 'a' : ''}`;
}

class LessonsPage {
  constructor(island) {
    this.written = island.lang;  // the language the page was written in
    this.lessons = island.lessons.lessons;
    this.recordings = island.recordings;
    this.stepper = new Stepper();
    this.practice = new Practice(this.stepper);
    this.shown = -1;
    $('lesson-previous').addEventListener('click', () => this.show(this.shown - 1, '', true));
    $('lesson-next').addEventListener('click', () => this.show(this.shown + 1, '', true));
    $('language').addEventListener('change', (event) => this.speak(event.target.value));
    window.addEventListener('hashchange', () => {
      const { lesson, lang } = lessonAddress(location.hash, this.lessons.length);
      if (lang && lang !== language()) this.speak(lang);
      else if (lesson !== this.shown) this.show(lesson, location.hash, false);
    });
  }

  // Opens the lesson and language that `hash` names, at its step.
  open(hash) {
    const { lesson, lang } = lessonAddress(hash, this.lessons.length);
    speakPage(lang ?? this.written);
    this.writeList();
    this.show(lesson, hash, false);
  }

  // Speaks `lang` from now on: the words, the lesson and the step shown
  // (the same step of the recording in that language).
  speak(lang) {
    if (!speakPage(lang)) return;
    const { replay, half } = this.stepper.state;
    const at = replay.at;
    this.writeList();
    this.show(this.shown, '', false, () => ({ at, half }));
  }

  writeList() {
    const list = $('lesson-list').querySelector('ol');
    list.textContent = '';
    this.lessons.forEach((lesson, i) => {
      const button = addElement(addElement(list, 'li'), 'button', { type: 'button', 'data-lesson': String(i + 1) });
      button.textContent = `${i + 1}. ${lesson.title[language()]}`;
      button.addEventListener('click', () => this.show(i, '', true));
    });
  }

  // Shows lesson `index` (from 0) at `where` (a function of the replay, as
  // Stepper.load takes it), else at the step `hash` names, else at the
  // lesson's own; `focus` moves the keyboard to its title.
  show(index, hash, focus, where = null) {
    if (index < 0 || index >= this.lessons.length) return;
    const lang = language();
    const lesson = this.lessons[index];
    const { recording, trees } = this.recordings[lang][index];
    const data = { keys: recording.keys, insertions: recording.insertions, trees };
    this.shown = index;
    for (const button of $('lesson-list').querySelectorAll('button')) {
      button.setAttribute('aria-current', String(Number(button.dataset.lesson) === index + 1));
    }
    $('lesson-number').textContent = say('lessons.number', { number: index + 1, count: this.lessons.length });
    $('lesson-title').textContent = lesson.title[lang];
    $('lesson-previous').disabled = index === 0;
    $('lesson-next').disabled = index === this.lessons.length - 1;
    this.writeText(lesson, data);
    $('lesson-figure').hidden = lesson.figure !== 'updown';
    if (lesson.figure === 'updown') drawUpDown($('lesson-figure'), say);
    this.writePractice(lesson, data);
    const addressed = /(?:^#|&)step=/.test(hash);
    if (!where && !addressed) this.stepper.tree234.setOpen(lesson.view === '234');
    const opening = where ?? ((replay) => this.stepper.addressed(addressed ? hash : `#step=${lesson.open}`, replay) ?? 0);
    this.stepper.load(data, opening, `lesson=${index + 1}${lang === this.written ? '' : `&lang=${lang}`}`);
    if (focus) $('lesson-title').focus();
  }

  writeText(lesson, data) {
    const names = new NodeNames(data);
    const last = data.insertions.length - 1;
    const nameOf = (reference) => names.name(nodeOfKey(data.keys, reference.key, reference.nth), last);
    const box = $('lesson-text');
    box.textContent = '';
    for (const paragraph of lesson.text[language()]) {
      const p = addElement(box, 'p');
      for (const part of lessonParts(paragraph)) {
        if (part.node) {
          addElement(p, 'span', { class: 'lesson-node' }).textContent = nameOf(part.node);
        } else if (part.event) {
          const step = `${part.event.insertion}.${part.event.index}`;
          const button = addElement(p, 'button', { type: 'button', class: 'lesson-step', 'data-step': step });
          button.textContent = say('lessons.step', { step });
          button.addEventListener('click', () => this.goTo(eventAddress(part.event)));
        } else if (part.figures) {
          p.append(this.figuresOf(data));
        } else {
          p.append(part.text);
        }
      }
    }
  }

  // Shows the step `hash` names, and brings the stepper into view when the
  // words have scrolled it out: the learner asked to see that step.
  goTo(hash) {
    this.stepper.open(hash);
    const box = $('tree-box').getBoundingClientRect();
    if (box.top > innerHeight * 0.6 || box.bottom < 0) $('controls').scrollIntoView({ block: 'start' });
  }

  // The figures of the tree after the lesson's last insertion.
  figuresOf(data) {
    const replay = new Replay(data);
    replay.goTo(replay.steps.length - 1);
    const { n, height, blackHeight, bound } = treeFigures(replay);
    return say('lessons.figures', { n, height, black: blackHeight,
      bound: bound.toLocaleString(language(), { maximumFractionDigits: 2 }) });
  }

  // A button for each insertion the lesson practises on: practice mode on,
  // and the stepper at the insertion's first step, where it asks.
  writePractice(lesson, data) {
    const box = $('lesson-practice');
    box.textContent = '';
    if (!lesson.practice || lesson.practice.length === 0) return;
    addElement(box, 'p').textContent = say('lessons.practice.hint');
    const row = addElement(box, 'p');
    for (const insertion of lesson.practice) {
      const button = addElement(row, 'button', { type: 'button', class: 'lesson-practice', 'data-insertion': String(insertion) });
      button.textContent = say('lessons.practice', { key: data.keys[insertion - 1] });
      button.addEventListener('click', () => this.practise(insertion));
    }
  }

  practise(insertion) {
    const toggle = $('practice-on');
    if (!toggle.checked) {
      toggle.checked = true;
      toggle.dispatchEvent(new Event('change'));
    }
    this.stepper.show(this.stepper.state.replay.starts[insertion - 1], false);
    if (!$('question').hidden) $('question').focus();
  }
}

new LessonsPage(JSON.parse($('rbtree-steps').textContent)).open(location.hash);
document.body.dataset.ready = 'true';
