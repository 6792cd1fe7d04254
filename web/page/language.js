// The page in the language it speaks: fills every element that names a
// word of words.js, and follows the language switch and the address.
import { $ } from './dom.js';
import { readAddress } from './address.js';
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

// Speaks `lang` when the page has its words (else stays as it is), writes
// the words of the page's fixed parts in it, and sets the document's
// language and the switch to it. Returns whether the language is now
// `lang`.
export function speakPage(lang) {
  if (!LANGUAGES.includes(lang)) return false;
  speak(lang);
  for (const [attribute, write] of SAID) {
    for (const element of document.querySelectorAll(`[${attribute}]`)) write(element, element.getAttribute(attribute));
  }
  document.documentElement.lang = lang;
  $('language').value = lang;
  return true;
}

// Opens the page in the language `hash` names, else in the one the page
// was made in (its document's), and follows the switch and the address
// from then on: `stepper` shows its step again in the language chosen.
export function openLanguage(hash, stepper) {
  speakPage(readAddress(hash).lang ?? document.documentElement.lang);
  const choose = (lang) => {
    if (lang === language()) return;
    speakPage(lang);
    stepper.sayAgain();
  };
  $('language').addEventListener('change', (event) => choose(event.target.value));
  window.addEventListener('hashchange', () => {
    const { lang } = readAddress(location.hash);
    if (lang !== null) choose(lang);
  });
}
