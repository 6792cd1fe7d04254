// The library's queries, tried on the playground's tree: each button runs
// one of SearchTree's functions in the WebAssembly module, on the tree that
// the insertions so far have made, and the page marks the node it returns
// (for Search, with the nodes it examined on the way) or shows what the
// listing writes, character for character.
import { $ } from '../page/dom.js';
import { say } from '../page/words.js';
import { parseKeys } from './keys.js';

// The queries by the name of their button: how the module runs them (for
// Search, the nodes it examined, the one it returns last), and what a null
// result means (the word queries.none.NONE).
const searchPath = (m, key) => JSON.parse(m.UTF8ToString(m._rbtree_search(key)));
const NODE_QUERIES = {
  search: { path: searchPath, name: 'Search', takesKey: true, none: 'empty' },
  successor: { call: (m, key) => m._rbtree_successor(key), name: 'Successor', takesKey: true, none: 'after' },
  predecessor: { call: (m, key) => m._rbtree_predecessor(key), name: 'Predecessor', takesKey: true, none: 'before' },
  minimum: { call: (m) => m._rbtree_minimum(), name: 'Minimum', takesKey: false, none: 'empty' },
  maximum: { call: (m) => m._rbtree_maximum(), name: 'Maximum', takesKey: false, none: 'empty' },
};
const LISTINGS = { preorder: [1, 'PreOrderTraversal'], inorder: [2, 'InOrderTraversal'], postorder: [3, 'PostOrderTraversal'] };

export class Queries {
  constructor(module, stepper) {
    this.module = module;
    this.stepper = stepper;
    // On a narrow screen the tree comes first; the queries open on demand.
    if (window.matchMedia('(max-width: 760px)').matches) $('queries').open = false;
    $('query-form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.run(event.submitter ? event.submitter.dataset.query : 'search');
    });
  }

  run(query) {
    const { stepper } = this;
    if (query in LISTINGS) {
      const [order, name] = LISTINGS[query];
      const text = this.module.UTF8ToString(this.module._rbtree_listing(order));
      stepper.markFound(null);
      this.say(say('queries.writes', { name }), text);
      return;
    }
    const { call, path, name, takesKey, none } = NODE_QUERIES[query];
    let key;
    if (takesKey) {
      const parsed = parseKeys($('query-key').value);
      if (parsed.error || parsed.keys.length !== 1) {
        this.say(parsed.error || say('queries.one-key', { name }), null, true);
        return;
      }
      key = parsed.keys[0];
    }
    const examined = path ? path(this.module, key) : [];
    const node = path ? (examined.at(-1) ?? -1) : call(this.module, key);
    const asked = `${name}(${takesKey ? key : ''})`;
    if (node === -1) {
      const hasTree = stepper.markFound(null);
      this.say(say('queries.null', { asked, why: say(`queries.none.${hasTree ? none : 'empty'}`) }));
      return;
    }
    stepper.markFound({ node, label: asked, path: examined });
    const found = stepper.nameOf(node);
    const missed = query === 'search' && stepper.keyOf(node) !== key;
    const nodes = examined.map((at) => stepper.nameOf(at)).join(', ');
    const walked = examined.length === 0 ? ''
      : ` ${say(examined.length === 1 ? 'queries.examined.one' : 'queries.examined', { count: examined.length, nodes })}`;
    this.say(say('queries.found', { asked, node: found }) + walked + (missed ? say('queries.missed', { key }) : ''));
    // Last, once the words above it are written: the drawing, which the
    // camera has turned to the answer, into the window.
    $('tree').scrollIntoView({ block: 'nearest' });
  }

  // Shows a message, and a listing as the library wrote it.
  say(text, listing, isError) {
    const result = $('query-result');
    result.textContent = text;
    result.className = isError ? 'error' : '';
    if (listing !== undefined && listing !== null) {
      const code = document.createElement('code');
      code.className = 'listing';
      code.textContent = listing;
      result.appendChild(code);
      result.appendChild(document.createTextNode(listing === '' ? say('queries.listing-empty') : ''));
    }
  }
}
