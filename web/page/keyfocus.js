// The keys on the nodes of a drawing: the arrows move the focus from node
// to node (roving.js says where), Enter picks the node focused. A key used
// here is marked handled, so that the page's own keys leave it alone.
import { arrowTarget } from './roving.js';

// `container`'s elements matching `selector` are the nodes; `idOf(element)`
// names one, `placesOf()` gives the places of those drawn (as arrowTarget
// takes them), `elementOf(id)` finds one, and `onEnter(id)`, when given,
// picks one.
export function bindArrows(container, selector, { idOf, placesOf, elementOf, onEnter }) {
  container.addEventListener('keydown', (event) => {
    const element = event.target.closest && event.target.closest(selector);
    if (!element || event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.key === 'Enter' && onEnter) {
      event.preventDefault();
      onEnter(idOf(element));
      return;
    }
    if (!event.key.startsWith('Arrow')) return;
    event.preventDefault();
    const target = arrowTarget(event.key, idOf(element), placesOf());
    if (target !== null) elementOf(target)?.focus();
  });
}
