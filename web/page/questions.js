// The questions of practice mode: which moments of an insertion ask the
// learner what happens next, and the answer, taken from the recording's
// "event" of a step (a color flip, or a single or double rotation, at a
// node). Nothing here decides what the algorithm does; it reads what the
// library did.
//
// An insertion asks
//  - at its first step: what is the first flip or rotation it will make,
//    and where (or nothing, if it makes none);
//  - before each reorientation (whose words would tell): whether the node
//    is flipped, if it is, and then what follows the flip: a single or
//    double rotation, or nothing;
//  - before the new node's link: that the link comes next, and where, and
//    then what follows it.
// A moment that the first question, once answered, has told of is not asked
// again.
import { MOMENT, momentOf } from './moments.js';
import { say } from './words.js';

export const KINDS = ['nothing', 'flip', 'single', 'double', 'link'];

// The answer step i of `steps` gives: its event's kind and node (for a
// double rotation also `firstNode`, the parent, where its first rotation
// turns), or nothing.
function answerOf(steps, i) {
  const step = steps[i];
  if (!step || !step.event) return { kind: 'nothing', node: null };
  const answer = { kind: step.event.kind, node: step.event.node };
  if (answer.kind === 'double') answer.firstNode = steps[i - 1].cursors.parent;
  return answer;
}

// The questions of one insertion of the recording, in the order they are
// asked. Each has `about` (the step the page holds back until it is
// answered; the first question is asked on arriving there), `first`,
// `covered` (told of by the first question's answer), `afterFlip` (on what
// follows a flip), `answer` ({kind, node}, from a step's recorded event) and
// `because` (the step whose recorded words say why).
export function questionsOf(insertion) {
  const steps = insertion.steps;
  const first = steps.findIndex((step) => step.event);
  const moments = steps.map(momentOf);
  const lastFlipped = moments.lastIndexOf(MOMENT.flipped);
  const questions = [{
    about: 0,
    first: true,
    answer: answerOf(steps, first),
    // Why: the step before an event says it, the reorientation's start for
    // a flip (two red children; it does not yet tell what follows), the
    // moment after the flip for a rotation (the broken rule and what mends
    // it).
    because: first === -1 ? (lastFlipped !== -1 ? lastFlipped : steps.length - 1) : first - 1,
  }];
  const answered = first === -1 ? steps.length : first;  // the first question's reach
  moments.forEach((moment, h) => {
    if (moment !== MOMENT.reorient || h + 2 >= steps.length || moments[h + 1] !== MOMENT.flipped) return;
    const flip = steps[h + 1];
    // The reorientation after the descent is the link of the new node, at
    // parent: the answer to what comes next, asked whatever the first
    // question told.
    const link = moments[h - 1] === MOMENT.descentEnd;
    if (link) {
      questions.push({ about: h, first: false, covered: false, link: true,
        answer: { kind: 'link', node: steps[h].cursors.parent }, because: h });
    }
    if (flip.event) {
      questions.push({ about: h, first: false, covered: h + 1 <= answered, answer: answerOf(steps, h + 1), because: h });
    }
    questions.push({ about: h, first: false, covered: h + 2 <= answered, afterFlip: Boolean(flip.event),
      afterLink: link, answer: answerOf(steps, h + 2), because: h + 1 });
  });
  return questions;
}

// Whether a guess ({kind, node}) is the recorded answer: the kind, and for
// anything but nothing the node too; a double rotation may be named by
// either of its two rotations' nodes.
export function isRight(question, guess) {
  const { kind, node } = question.answer;
  return guess.kind === kind && (kind === 'nothing' || guess.node === node || namesFirstHalf(question, guess));
}

// Whether a guess names a double rotation by its first rotation's node.
export function namesFirstHalf(question, guess) {
  const { kind, firstNode } = question.answer;
  return kind === 'double' && guess.kind === kind && guess.node === firstNode;
}

// The answer in words: "a single rotation at 3", "the link under 7", "nothing".
export function answerText(answer, nameOf) {
  const kind = say(`kind.${answer.kind}`);
  if (answer.kind === 'nothing') return kind;
  return say(answer.kind === 'link' ? 'answer.under' : 'answer.at', { kind, node: nameOf(answer.node) });
}

// The running score.
export class Score {
  constructor() {
    this.right = 0;
    this.asked = 0;
  }

  add(right) {
    this.asked += 1;
    if (right) this.right += 1;
  }

  toString() {
    return this.asked === 0 ? say('practice.none') : say('practice.score', { right: this.right, asked: this.asked });
  }
}
