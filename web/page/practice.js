// Practice mode: with the toggle on, the page stops before each flip or
// rotation (and at the start of each insertion) and asks what happens next
// and where; the answer and its explanation come from the recording. The
// keys work as everywhere else: the right arrow shows the answer without
// scoring it, the left arrow and the other moves leave the question; 1 to
// 4 pick an answer and Enter checks it.
import { $ } from './dom.js';
import { say, stepWords } from './words.js';
import { KINDS, Score, answerText, isRight, namesFirstHalf, questionsOf } from './questions.js';

// The nodes in the tree as the replay stands, in in-order (by key).
function inOrder(replay) {
  const nodes = [];
  const stack = [];
  let node = replay.root;
  while (node !== null || stack.length > 0) {
    for (; node !== null; node = replay.left[node]) stack.push(node);
    node = stack.pop();
    nodes.push(node);
    node = replay.right[node];
  }
  return nodes;
}

// Practice learns what the stepper shows from its events and holds a move
// by cancelling it; it moves the stepper only through its methods.
export class Practice {
  constructor(stepper) {
    this.stepper = stepper;
    this.shown = null;          // what the stepper showed last: {replay, entry, half}
    this.on = false;
    this.score = new Score();
    this.answered = new Set();  // the questions answered (or shown the answer)
    this.asking = null;         // {question, insertion, target, half} while a question waits
    this.cache = new Map();     // the questions of each insertion, by the insertion object
    this.guess = { kind: null, node: null };
    this.revealed = null;       // the step whose answer the feedback gives: {insertion, index}
    this.nodes = [];            // the nodes a question may name, in key order

    $('practice-on').addEventListener('change', (event) => this.toggle(event.target.checked));
    for (const button of document.querySelectorAll('#question [data-kind]')) {
      button.addEventListener('click', () => this.pick(button.dataset.kind));
    }
    $('question-node').addEventListener('change', (event) => {
      this.pickNode(event.target.value === '' ? null : Number(event.target.value));
    });
    $('question-key').addEventListener('input', (event) => this.pickByKey(event.target.value));
    $('question-check').addEventListener('click', () => this.check());
    $('question-skip').addEventListener('click', () => this.reveal());
    stepper.addEventListener('picknode', (event) => {
      if (this.asking) this.pickNode(event.detail.node);
    });
    document.addEventListener('keydown', (event) => this.onKey(event), true);
    stepper.addEventListener('shown', (event) => {
      this.shown = event.detail;
      this.onShown(event.detail);
    });
    stepper.addEventListener('move', (event) => {
      if (!this.letThrough(event.detail)) event.preventDefault();
    });
  }

  toggle(on) {
    this.on = on;
    document.body.classList.toggle('practising', on);
    $('practice-score').hidden = !on;
    this.showScore();
    if (!on) {
      this.close();
      $('question-feedback').textContent = '';
    } else if (this.shown && this.shown.entry) {
      this.onShown(this.shown);
    }
  }

  questionsOf(insertion) {
    let questions = this.cache.get(insertion);
    if (!questions) {
      questions = questionsOf(insertion);
      this.cache.set(insertion, questions);
    }
    return questions;
  }

  // Whether a move forward may go on: holds a move onto a step that a
  // question is about until it is answered.
  letThrough({ replay, target, half, fromHalf }) {
    if (!this.on) return true;
    if (this.asking) {
      this.reveal();
      return false;
    }
    if (fromHalf) return true;  // on to the second half: asked before the first
    const entry = replay.steps[target];
    if (!entry) return true;  // in an insertion still packed: its first step asks on arrival
    const { insertion, index } = entry;
    const question = this.waiting(replay, insertion, index);
    if (!question) return true;
    this.ask(question, { replay, insertion, target, half });
    return false;
  }

  // The next question not answered yet that holds back step `index` of an
  // insertion of `replay`.
  waiting(replay, insertion, index) {
    const questions = this.questionsOf(replay.insertions[insertion]);
    const told = this.answered.has(questions[0]);
    return questions.find((q) => !q.first && q.about === index && !this.answered.has(q) && !(told && q.covered));
  }

  // An insertion's first question is asked on arriving at its first step;
  // any other move leaves a waiting question.
  onShown({ replay, entry, half }) {
    if (!this.on || !entry) return;
    this.close();
    const revealed = this.revealed;
    if (revealed && (revealed.insertion !== entry.insertion || revealed.index !== entry.index)) {
      this.revealed = null;
      $('question-feedback').textContent = '';
    }
    if (entry.index !== 0 || half) return;
    const question = this.questionsOf(replay.insertions[entry.insertion])[0];
    if (!this.answered.has(question)) this.ask(question, { replay, insertion: entry.insertion, target: replay.at, half: false });
  }

  // Asks `question` before the move to flat step `target` (and `half`) of
  // `replay`, onto a step of insertion `insertion`.
  ask(question, { replay, insertion, target, half }) {
    this.stepper.stopPlaying();
    this.asking = { question, replay, insertion, target, half };
    this.guess = { kind: null, node: null };
    const key = replay.insertions[insertion].key;
    let text = say('practice.question');
    if (question.first) text = say('practice.first', { key });
    else if (question.afterFlip) text = say('practice.after-flip');
    else if (question.afterLink) text = say('practice.after-link');
    $('question-text').textContent = text;
    const select = $('question-node');
    select.textContent = '';
    select.appendChild(new Option(say('practice.pick'), ''));
    this.nodes = inOrder(replay);
    for (const node of this.nodes) select.appendChild(new Option(this.nameOf(node), String(node)));
    $('question-key').value = '';
    this.showGuess();
    $('question').hidden = false;
    document.body.classList.add('asking');
    // Focus left in the last question's key box would take the digits that
    // pick this one's answer.
    if (document.activeElement && document.activeElement.closest('#question')) $('question').focus({ preventScroll: true });
  }

  nameOf(node) {
    return this.stepper.nameOf(node);
  }

  pick(kind) {
    if (!this.asking) return;
    this.guess.kind = kind;
    this.showGuess();
  }

  // Picks the node holding the typed key; of equal keys, the one after
  // the node picked, so that typing the key again goes through them.
  pickByKey(text) {
    const key = Number(text.trim());
    const holding = text.trim() === '' ? [] : this.nodes.filter((node) => this.stepper.keyOf(node) === key);
    if (holding.length === 0) {
      this.pickNode(null);
      return;
    }
    const next = holding[(holding.indexOf(this.guess.node) + 1) % holding.length];
    this.pickNode(next);
  }

  pickNode(node) {
    this.guess.node = node;
    $('question-node').value = node === null ? '' : String(node);
    this.showGuess();
  }

  showGuess() {
    for (const button of document.querySelectorAll('#question [data-kind]')) {
      button.setAttribute('aria-pressed', String(button.dataset.kind === this.guess.kind));
    }
    const needsNode = this.guess.kind !== null && this.guess.kind !== 'nothing';
    $('question-node').disabled = !needsNode;
    $('question-check').disabled = this.guess.kind === null || (needsNode && this.guess.node === null);
  }

  check() {
    if (!this.asking || $('question-check').disabled) return;
    const { question } = this.asking;
    const right = isRight(question, this.guess);
    this.score.add(right);
    let yours = right ? '' : say('practice.you-said', { answer: answerText(this.guess, (n) => this.nameOf(n)) });
    if (namesFirstHalf(question, this.guess)) yours = say('practice.first-half', { node: this.nameOf(this.guess.node) });
    this.answer(say(right ? 'practice.right' : 'practice.wrong'), yours);
  }

  // Shows the answer without scoring it.
  reveal() {
    if (this.asking) this.answer(say('practice.answer'), '');
  }

  answer(opening, yours) {
    const { question, replay, insertion, target, half } = this.asking;
    this.answered.add(question);
    this.revealed = { insertion, index: question.about };
    const recorded = stepWords(replay.insertions[insertion].steps[question.because]);
    const said = answerText(question.answer, (n) => this.nameOf(n));
    this.close();
    this.showScore();
    const next = question.first ? undefined : this.waiting(replay, insertion, question.about);
    if (next) this.ask(next, { replay, insertion, target, half });
    else if (!question.first) this.stepper.go(target, half);
    const reason = question.first ? this.firstReason(question, replay.insertions[insertion])
      // The why line ("\u2717 red 6 under red 4 \u2192 a single rotation at 2 follows")
      // is the short reason where the step has one.
      : recorded.why ? recorded.why.replace(/^\u2717\s*/, say('practice.why')) + '.' : recorded.explain;
    $('question-feedback').textContent = `${opening}${said}${yours}. ${reason}`;
  }

  // Why the first question's answer is what it is, in words that name only
  // nodes already in the tree when it is asked: the new node is not yet.
  firstReason(question, insertion) {
    const { kind, node } = question.answer;
    if (kind === 'flip') return say('practice.reason.flip', { node: this.nameOf(node) });
    if (kind === 'nothing') return say('practice.reason.nothing');
    const linked = insertion.steps[question.because].cursors.parent;
    return say('practice.reason.link', { node: this.nameOf(linked) });
  }

  close() {
    this.asking = null;
    $('question').hidden = true;
    document.body.classList.remove('asking');
  }

  showScore() {
    $('practice-score').textContent = this.score.toString();
  }

  // 1 to 5 pick an answer; Enter checks it from anywhere in the box but its
  // two buttons, and outside the box from anywhere but buttons and boxes.
  onKey(event) {
    if (!this.asking || event.altKey || event.ctrlKey || event.metaKey) return;
    const inside = (selector) => event.target.closest && event.target.closest(selector);
    const field = inside('input, select, textarea');
    const typing = field && field.type !== 'checkbox';
    const checks = inside('#question') ? !inside('#question-check, #question-skip') : !typing && !inside('button');
    if (event.key === 'Enter' && checks) {
      this.check();
      event.preventDefault();
      return;
    }
    const digit = Number(event.key);
    if (!typing && digit >= 1 && digit <= KINDS.length) {
      this.pick(KINDS[digit - 1]);
      event.preventDefault();
    }
  }
}
