// The questions of practice mode: which moments of an insertion ask the
// learner what happens next, and the answer, taken from the recording's
// "event" of a step (a color flip, or a single or double rotation, at a
// node). Nothing here decides what the algorithm does; it reads what the
// library did.
//
// An insertion asks
//  - at its first step: what is the first flip or rotation it will make,
//    and where (or nothing, if it makes none);
//  - before each step that flips colors ("if oncesi", asked while the step
//    before it is shown);
//  - before each step that follows "if oncesi": the moment a rotation
//    comes, or does not (nothing).
// A moment already answered by the first question is not asked again.

export const KINDS = ['nothing', 'flip', 'single', 'double'];
export const KIND_NAMES = {
  nothing: 'nothing',
  flip: 'a color flip',
  single: 'a single rotation',
  double: 'a double rotation',
};

const answerOf = (step) => (step.event ? { kind: step.event.kind, node: step.event.node } : { kind: 'nothing', node: null });

// The questions of one insertion of the recording, in the order of its
// steps. Each has `shown` (the step on screen while it is asked), `about`
// (the step whose change answers it: after answering, the page moves
// there), `answer` ({kind, node}) and `because` (the step whose recorded
// explanation says why).
export function questionsOf(insertion) {
  const steps = insertion.steps;
  const questions = [];
  const first = steps.findIndex((step) => step.event);
  const lastIf = steps.map((step) => step.line).lastIndexOf('if oncesi');
  questions.push({
    shown: 0,
    about: 0,
    first: true,
    answer: first === -1 ? answerOf({}) : answerOf(steps[first]),
    because: first !== -1 ? first : lastIf !== -1 ? lastIf : steps.length - 1,
  });
  const answeredUpTo = first === -1 ? steps.length : first;
  for (let j = Math.max(1, answeredUpTo + 1); j < steps.length; ++j) {
    const flips = steps[j].event && steps[j].event.kind === 'flip';
    const afterIf = steps[j - 1].line === 'if oncesi';
    if (flips || afterIf) {
      const answer = answerOf(steps[j]);
      questions.push({ shown: j - 1, about: j, first: false, answer, because: answer.kind === 'nothing' ? j - 1 : j });
    }
  }
  return questions;
}

// Whether a guess ({kind, node}) is the recorded answer: the kind, and for
// anything but nothing the node too.
export function isRight(question, guess) {
  const { kind, node } = question.answer;
  return guess.kind === kind && (kind === 'nothing' || guess.node === node);
}

// The answer in words: "a single rotation at 3", "nothing".
export function answerText(answer, nameOf) {
  return answer.kind === 'nothing' ? 'nothing' : `${KIND_NAMES[answer.kind]} at ${nameOf(answer.node)}`;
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
    return this.asked === 0 ? 'No answers yet.' : `${this.right} of ${this.asked} right`;
  }
}
