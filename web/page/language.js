// The page in the language it speaks: fills every element that names a
// word of words.js, and follows the language switch.
import { $ } from './dom.js';
import { LANGUAGES, language, say, speak } from './words.js';

// Attributes that name a word, and what of their element the word becomes.
const SAID = [
  ['data-say', (element, key) => {
    if (key.endsWith('.html')) element.innerHTML = say(key);
    else element.textContent = say(key);
  }],
  ['data-say-title', (element, key) => element.setAttribute('title', say(key))],
  ['data-say-label', (element, key) => element.setAttribute('aria-label', say(key))],
  ['data-say-placeholder', (element, key) => element.setAttribute('placeholder', say(key))],
];

// Writes the words of the page's fixed parts in the language spoken, and
// sets the document's language to it.
export function sayPage() {
  for (const [attribute, write] of SAID) {
    for (const element of document.querySelectorAll(`[${attribute}]`)) write(element, element.getAttribute(attribute));
  }
  document.documentElement.lang = language();
  const choice = $('language');
  if (choice) choice.value = language();
}

// Speaks `lang` when the page has its words (else stays as it is), and
// writes the page's fixed parts anew. Returns whether the language is now
// `lang`.
export function speakPage(lang) {
  if (!LANGUAGES.includes(lang)) return false;
  speak(lang);
  sayPage();
  return true;
}
