// The words of the pages' interface, in each language the pages speak: one
// table per language with the same keys. A word may hold slots, "{name}",
// filled when it is said; both forms of a word have the same slots, and a
// word ending in ".html" holds markup, the same elements in both forms.
// The step texts are not here: they come with the recording, made by the
// library's words pass. Pure: no DOM.

export const LANGUAGES = ['en', 'tr'];

export const WORDS = {
  en: {
    'page.heading': 'Red-black tree, one step at a time',
    'page.intro.html': 'Top-down insertion walks down from the root once. On the way it recolors every node ' +
      'that has two red children and rotates where that puts a red node under a red parent; at the bottom it ' +
      'links the new node. Every trace line the library writes is one step here, with the four cursors it ' +
      'moves: <span class="cursor-name current">current</span>, <span class="cursor-name parent">parent</span>, ' +
      '<span class="cursor-name grand">grand</span> and <span class="cursor-name great">great</span>.',
    'language.label': 'Language',
    'playground.label': 'Your keys',
    'playground.intro': 'Type your own keys. Each one is inserted by the project\u2019s own C++ library, compiled ' +
      'to WebAssembly and running in this page, and every trace line it writes becomes a step below. The ' +
      'address keeps the keys, so a link makes the same tree.',
    'playground.keys': 'Keys to insert',
    'playground.keys.example': 'e.g. 27 or 5, 3, 8',
    'playground.insert': 'Insert',
    'playground.random': '10 random keys',
    'playground.undo': 'Undo',
    'playground.reset': 'Reset',
    'queries.summary': 'Ask the tree: queries and listings',
    'queries.key': 'Key',
    'queries.key.example': 'key',
    'queries.search': 'Search',
    'queries.successor': 'Successor',
    'queries.predecessor': 'Predecessor',
    'queries.minimum': 'Minimum',
    'queries.maximum': 'Maximum',
    'queries.preorder': 'Pre-order',
    'queries.inorder': 'In-order',
    'queries.postorder': 'Post-order',
    'queries.examined.one': 'It examined one node, numbered on the tree: {nodes}.',
    'queries.examined': 'It examined {count} nodes, numbered on the tree in order: {nodes}.',
    'controls.label': 'Steps',
    'controls.first': 'First step',
    'controls.first.title': 'First step (Home)',
    'controls.prev-insertion': 'Previous insertion',
    'controls.prev-insertion.title': 'Previous insertion (Page Up or \u2191)',
    'controls.prev-step': 'Previous step',
    'controls.prev-step.title': 'Previous step (\u2190)',
    'controls.play': '\u25b6 Play',
    'controls.pause': '\u23f8 Pause',
    'controls.play.title': 'Play or pause (Space)',
    'controls.next-step': 'Next step',
    'controls.next-step.title': 'Next step (\u2192)',
    'controls.next-insertion': 'Next insertion',
    'controls.next-insertion.title': 'Next insertion (Page Down or \u2193)',
    'controls.last': 'Last step',
    'controls.last.title': 'Last step (End)',
    'controls.prev-event': '\u25c0 flip/rotation',
    'controls.prev-event.title': 'Previous flip or rotation (P)',
    'controls.next-event': 'flip/rotation \u25b6',
    'controls.next-event.title': 'Next flip or rotation (N)',
    'controls.speed': 'Speed',
    'controls.speed.title': 'Playing speed (+ and -)',
    'controls.changes-only': 'Changes only',
    'controls.changes-only.title': 'The step buttons and Play skip the steps that leave the tree as it was',
    'controls.practice': 'Practice',
    'controls.practice.title': 'Before each flip or rotation the page asks what happens next',
    'controls.view234': '2-3-4 view',
    'controls.view234.title': 'Show the same tree as a 2-3-4 tree beside it',
    'controls.slider': 'All steps',
    'camera.label': 'View of the tree',
    'camera.zoom-out': 'Zoom out',
    'camera.zoom-out.title': 'Zoom out (or the mouse wheel)',
    'camera.zoom-in': 'Zoom in',
    'camera.zoom-in.title': 'Zoom in (or the mouse wheel)',
    'camera.whole': 'Whole tree',
    'camera.whole.title': 'Show the whole tree; press again to follow the cursors',
    'camera.path': 'Path from root',
    'camera.path.title': 'Draw the path from the root down to the cursors; press again to fold it',
    'overview.title': 'The whole tree: the box is what the view shows',
    'tree.title': 'The tree at this step',
    'view234.heading': 'The same tree as a 2-3-4 tree',
    'view234.hint': 'A black node and its red children are one 2-3-4 node of one to three keys.',
    'view234.above.one': '{count} 2-3-4 node above',
    'view234.above.many': '{count} 2-3-4 nodes above',
    'view234.folded.one': '{count} key folded',
    'view234.folded.many': '{count} keys folded',
    'view234.node.one': '2-3-4 node of 1 key: {names}',
    'view234.node.many': '2-3-4 node of {count} keys: {names}',
    'node.red': '{name}, red node',
    'node.black': '{name}, black node',
    'node.equal': '{key} (equal key number {ordinal})',
    'node.cursors': '; {cursors} here',
    'footer.tree-keys': 'Tab reaches the tree and the 2-3-4 view at one node each: \u2191 goes to the parent, ' +
      '\u2193 to the first child, \u2190 \u2192 to the nearest node on the same level, and ' +
      'focusing a node lights it in the other view. In practice, Enter picks the node focused.',
    'now.label': 'This step',
    'question.kinds': 'What happens next',
    'question.nothing': 'Nothing',
    'question.flip': 'Color flip',
    'question.single': 'Single rotation',
    'question.double': 'Double rotation',
    'question.link': 'Link the new node',
    'question.hint': 'Where: the node flipped; the top node a rotation turns at (for a double rotation, the ' +
      'grandparent, where it ends); the parent the new node is linked under.',
    'question.at': 'At',
    'question.key': 'or type its key',
    'question.click': 'or click the node on the tree',
    'question.check': 'Check (Enter)',
    'question.skip': 'Show the answer (\u2192)',
    'legend.summary': 'What the words mean',
    'legend.list.html':
      '<dt><span class="cursor-name current">current</span></dt>' +
      '<dd>the node being looked at; the new key goes left or right from it.</dd>' +
      '<dt><span class="cursor-name parent">parent</span>, <span class="cursor-name grand">grand</span>, ' +
      '<span class="cursor-name great">great</span></dt>' +
      '<dd>the nodes one, two and three levels above current. A rotation at grand hangs its new top under ' +
      'great.</dd>' +
      '<dt>above the root</dt>' +
      '<dd>where a cursor stands while there is no node that high above current.</dd>' +
      '<dt>stale</dt>' +
      '<dd>a cursor that lags behind: not the node just above the cursor below it. After a rotation grand and ' +
      'great stand on or below parent for up to two passes. This is harmless: only a reorientation reads ' +
      'them, and the next two nodes down never have two red children (the first is red, so its children are ' +
      'black; the flip just turned the second black, and its children were black already), so none comes ' +
      'before the cursors are in line again.</dd>' +
      '<dt>pass</dt>' +
      '<dd>one move down: all four cursors step one level down, and current is checked for two red ' +
      'children.</dd>' +
      '<dt>reorient</dt>' +
      '<dd>the fix at a node with two red children: a color flip (the node turns red, its children black), ' +
      'then a rotation if that leaves a red node under a red parent.</dd>' +
      '<dt>empty link</dt>' +
      '<dd>a missing child. When current steps onto one the descent is over, and the new node is linked ' +
      'there.</dd>' +
      '<dt>The trace lines</dt>' +
      '<dd><code>1</code> start at the root; <code>while</code> a step down; <code>handle basi</code> start ' +
      'of handle (a reorientation begins); <code>if oncesi</code> before the if (colors flipped; a rotation ' +
      'may follow); <code>while sonu</code> end of while (the end of a pass); <code>5</code> the descent is ' +
      'over.</dd>' +
      '<dt>Names in the code (Turkish)</dt>' +
      '<dd><code>Sol</code> left, <code>Sag</code> right, <code>Kok</code> root, <code>SolYap</code> / ' +
      '<code>SagYap</code> set left / set right, <code>kokYap</code> set root, <code>yeni</code> new (the ' +
      'node being inserted).</dd>' +
      '<dt>(F), (S), (D) in the comments</dt>' +
      '<dd>the three cases: (F) color flip, (S) single rotation, (D) double rotation.</dd>',
    'code.heading': 'The code that ran:',
    'code.label': 'The insertion code',
    'panel.trace': 'Trace lines of this insertion',
    'panel.rules': 'The red-black rules at this step',
    'footer.keys.html': 'Keys: \u2190 \u2192 step, \u2191 \u2193 or Page Up / Page Down insertion, P / N ' +
      'previous / next flip or rotation, Home / End first / last, Space play, + and - speed. "Changes only" ' +
      'steps and plays through the steps that change the tree; Play passes quickly over steps that change ' +
      'nothing. The address names the step shown (<code>#step=3</code>: the tree after the third insertion; ' +
      '<code>#step=3.5</code>: its fifth step), so a link opens this very moment. A gold ring marks the ' +
      'nodes that changed in the step; the path the insertion came down is drawn thick. Practice asks before ' +
      'each flip or rotation and link what happens next: 1 to 5 pick an answer, Enter checks it, \u2192 shows ' +
      'it.',
    'count.key.one': '{count} key',
    'count.key.many': '{count} keys',
    'count.level.one': '{count} level',
    'count.level.many': '{count} levels',
    'count.step.one': '{count} step',
    'count.step.many': '{count} steps',
    'count.node-above.one': '{count} node above',
    'count.node-above.many': '{count} nodes above',
    'where.step': 'Insertion {insertion} of {insertions} \u00b7 step {step} of {steps} in all',
    'where.half': 'Insertion {insertion} of {insertions} \u00b7 step {step} of {steps} in all, first half',
    'slider.value': 'insertion {insertion}, step {step} of {steps}',
    'step.label': 'Insert {key} \u00b7 step {step} of {steps} \u00b7 ',
    'step.returns': 'Insert returns',
    'nothing.title': 'Nothing inserted',
    'nothing.explain': 'There are no steps to show.',
    'tree.empty': 'The tree is empty.',
    'tree.no-keys': 'No keys yet: the tree is empty.',
    'tree.inserting': 'inserting',
    'tree.fold': '{keys} folded, black height {height}',
    'rule.colors': 'Every node is red or black.',
    'rule.black-root': 'The root is black.',
    'rule.red-red': 'No red node has a red child.',
    'rule.black-height': 'Every path from a node down to an empty link passes the same number of black nodes.',
    'rule.order': 'Smaller keys lie to the left of a node, larger ones to its right. An equal key goes right ' +
      'on insertion; a rotation may then move it to the left.',
    'rule.once': 'No link leads to a node that is already in the tree.',
    'rule.unchecked': '{rule} (not checked in a tree this large)',
    'rule.broken': '{rule} Broken at {node}.',
    'cursor.above-root': 'above the root',
    'cursor.empty-link': 'empty link',
    'cursor.place': '{name}: {where}',
    'cursor.place.stale': '{name}: {where} (stale)',
    'cursor.stale.title': '{name} is not the parent of the cursor below it: it lags behind after a rotation or ' +
      'before the first pass',
    'describe.on': '{name} on {node}',
    'describe.on-empty-link': '{name} on the empty link',
    'describe.above-root': '{name} above the root',
    'describe.stale': '{place} (stale)',
    'note.lags': 'it lags behind (stale), which is harmless: nothing reads it before it is back in line.',
    'note.lifted.half': 'current and parent both stand on {node}: the first rotation lifted it over its old ' +
      'parent, and the rotation at grand comes next.',
    'note.lifted': 'current and parent both stand on {node}: the rotation lifted it to the top of the part it ' +
      'turned.',
    'note.left': '{name} still stands on {node}, where the last insertion left it, while {lower} is above the ' +
      'root: the first passes down set it.',
    'note.same': '{name} stands on {lower}\'s node, {node}: {lags}',
    'note.below': '{name} stands below {lower}, as the rotation moved {node} down: {lags}',
    'code.where': '{function}, line {number}',
    'code.line': 'line {number}',
    'code.changes': 'changes the tree: ',
    'change.flip': 'flip',
    'change.rotation': 'rotation',
    'change.link': 'link',
    'change.root': 'root',
    'node.letter.red': 'R',
    'node.letter.black': 'B',
    'practice.question': 'What happens next, and where?',
    'practice.first': 'Inserting {key}: what is the first color flip or rotation on its way down, and where? ' +
      '(Nothing, if it makes none.)',
    'practice.after-flip': 'And after the flip: what happens next, and where?',
    'practice.after-link': 'And after the link: what happens next, and where?',
    'practice.pick': 'pick a node',
    'practice.you-said': ' (you said {answer})',
    'practice.first-half': ' (you named {node}, where its first rotation turns; it is named by the grandparent, ' +
      'where it ends)',
    'practice.right': '\u2713 Right: ',
    'practice.wrong': '\u2717 Not quite: ',
    'practice.answer': 'The answer: ',
    'practice.why': 'Why: ',
    'practice.reason.flip': 'Why: {node} is the first node on the way down with two red children.',
    'practice.reason.nothing': 'No node on the way down has two red children, so nothing is flipped; and the ' +
      'new key is linked under a black parent, or as the root, so nothing is rotated.',
    'practice.reason.link': 'Why: no node on the way down has two red children, and the new key is linked ' +
      'under red {node}: a red node under a red parent breaks the red rule.',
    'practice.none': 'No answers yet.',
    'practice.score': '{right} of {asked} right',
    'kind.nothing': 'nothing',
    'kind.flip': 'a color flip',
    'kind.single': 'a single rotation',
    'kind.double': 'a double rotation',
    'kind.link': 'the link',
    'answer.at': '{kind} at {node}',
    'answer.under': '{kind} under {node}',
    'view234.figures': 'n = {n} \u00b7 height {height} \u00b7 black height {black} \u00b7 height bound ' +
      '2\u00b7log2(n+1) = {bound}',
    'view234.misdrawn': ' The 2-3-4 node ({keys}) is drawn in a shape that breaks the rules, same keys.',
    'view234.root-split': 'The root splits: the tree grows one level.',
    'view234.split': 'Split: the middle key {node} moves up into its parent node.',
    'view234.same': 'Same keys ({keys}), redrawn.',
    'view234.same-half': 'First half of the double rotation: same keys ({keys}), redrawn.',
    'view234.alone': 'The new key {node} is the tree\u2019s one 2-3-4 node.',
    'view234.joins': 'The new key {node} joins the bottom node: {before} \u2192 {after} keys.',
    'address.unknown': 'The address\u2019s {part} is not understood; it is left out.',
    'address.repeated': 'The address gives {name} {count} times; the first is used.',
    'address.view': 'The address\u2019s {part} names no view; the tree is shown alone.',
    'address.lang': 'The address\u2019s {part} names no language of the page ({languages}); it is left out.',
    'address.empty-keys.one': 'The address holds {count} empty key between commas; it is left out.',
    'address.empty-keys.many': 'The address holds {count} empty keys between commas; they are left out.',
    'address.empty-tree': 'The address\u2019s {step} names no step: the tree is empty.',
    'address.no-first-half': 'The address\u2019s {step} names the first half of a step that is no double ' +
      'rotation; the whole step is shown.',
    'address.not-step': 'The address\u2019s {step} names no step; the first step is shown.',
    'address.insertion.first': 'The address\u2019s {step} names no insertion; insertion {insertion}, the first, ' +
      'is shown.',
    'address.insertion.last': 'The address\u2019s {step} names no insertion; insertion {insertion}, the last, ' +
      'is shown.',
    'address.index.first': 'The address\u2019s {step} names no step: insertion {insertion} has {steps}; its ' +
      'first is shown.',
    'address.index.last': 'The address\u2019s {step} names no step: insertion {insertion} has {steps}; its ' +
      'last is shown.',
    'playground.too-many': 'That would make {total} keys; the playground holds at most {most}. Nothing was ' +
      'inserted.',
    'playground.not-inserted': '{error} Nothing was inserted.',
    'playground.type': 'Type one or more keys, such as 27 or 5, 3, 8.',
    'playground.inserted-key': 'Inserted {key}. \u2190 and \u2192 step through it.',
    'playground.inserted-keys': 'Inserted {count} keys. \u2190 and \u2192 step through it.',
    'playground.inserting': 'Inserting {keys}: {done} done\u2026',
    'playground.recording': 'Recording the steps of {keys}\u2026',
    'playground.holds': 'The tree holds {keys}.',
    'playground.loading': 'Loading the library\u2026',
    'playground.bad-address': 'The address holds keys that cannot be inserted: {error}',
    'playground.from-address': 'The tree from the address: {keys}.',
    'playground.start': 'Type keys and press Enter, or try 10 random keys.',
    'playground.not-encoded': '{text} is not valid percent-encoded text.',
    'playground.more-than': 'more than {most}.',
    'keys.not-number': '{token} is not a whole number: keys are integers such as 27 or -3.',
    'keys.range': '{token} is out of range: keys are 32-bit integers, {min} to {max}.',
    'queries.writes': '{name}() writes ',
    'queries.one-key': 'Type one key for {name}, such as 27.',
    'queries.null': '{asked} returns nullptr: {why}.',
    'queries.found': '{asked} returns {node}, marked on the tree.',
    'queries.missed': ' No node holds {key}: Search returns the last node it examined, the one {key} would be ' +
      'linked under.',
    'queries.none.empty': 'the tree is empty',
    'queries.none.after': 'no key in the tree follows it',
    'queries.none.before': 'no key in the tree comes before it',
    'queries.listing-empty': ' (nothing: the tree is empty).',
    'lessons.heading': 'Lessons: why top-down insertion works',
    'lessons.intro': 'Eight short lessons, each with a few keys of its own, inserted by the library when this ' +
      'page was written. The stepper below opens at the steps that matter; the step buttons in the text take you ' +
      'back to them.',
    'lessons.list': 'Lessons',
    'lessons.number': 'Lesson {number} of {count}',
    'lessons.step': 'step {step}',
    'lessons.practice': 'Practice: the insertion of {key}',
    'lessons.practice.hint': 'Practice stops before each flip, rotation and link of that insertion and asks ' +
      'what comes next.',
    'lessons.figures': 'n = {n}, height {height}, black height {black}, 2\u00b7log2(n+1) = {bound}',
    'lessons.previous': '\u25c0 Previous lesson',
    'lessons.next': 'Next lesson \u25b6',
    'lessons.figure.down': 'Top-down: one pass',
    'lessons.figure.down.said': 'Top-down insertion on one path from the root: going down once, it splits each full 2-3-4 node ' +
      'it meets, so the node at the bottom has room for the new key.',
    'lessons.figure.up': 'Fixing on the way up',
    'lessons.figure.up.said': 'Fixing on the way up, on the same path: the new key goes into the full node at the bottom, ' +
      'which holds one key too many; its split pushes a key up into the full node above, which splits ' +
      'in turn, and so on up to the root.',
    'lessons.figure.split': 'full: split',
    'lessons.figure.room': 'room for the new key',
    'lessons.figure.over': 'one key too many',
    'lessons.figure.climb': 'split, then climb',
  },
  tr: {
    'page.heading': 'K\u0131rm\u0131z\u0131-siyah a\u011fa\u00e7, ad\u0131m ad\u0131m',
    'page.intro.html': 'Yukar\u0131dan a\u015fa\u011f\u0131 ekleme k\u00f6kten bir kez a\u015fa\u011f\u0131 iner. Yolda iki \u00e7ocu\u011fu da k\u0131rm\u0131z\u0131 olan her ' +
      'd\u00fc\u011f\u00fcm\u00fcn renklerini de\u011fi\u015ftirir; bu, k\u0131rm\u0131z\u0131 bir ebeveynin alt\u0131nda k\u0131rm\u0131z\u0131 bir d\u00fc\u011f\u00fcm b\u0131rak\u0131rsa orada ' +
      'd\u00f6n\u00fc\u015f yapar; en altta da yeni d\u00fc\u011f\u00fcm\u00fc ba\u011flar. K\u00fct\u00fcphanenin yazd\u0131\u011f\u0131 her iz sat\u0131r\u0131 burada bir ad\u0131md\u0131r ve ' +
      'ad\u0131mlarda kodun d\u00f6rt imleci g\u00f6r\u00fcn\u00fcr: <span class="cursor-name current">current</span>, ' +
      '<span class="cursor-name parent">parent</span>, <span class="cursor-name grand">grand</span> ve ' +
      '<span class="cursor-name great">great</span>.',
    'language.label': 'Dil',
    'playground.label': 'Sizin anahtarlar\u0131n\u0131z',
    'playground.intro': 'Kendi anahtarlar\u0131n\u0131z\u0131 yaz\u0131n. Her birini projenin kendi C++ k\u00fct\u00fcphanesi ekler: ' +
      'WebAssembly\u2019ye derlenmi\u015f olarak bu sayfada \u00e7al\u0131\u015f\u0131r ve yazd\u0131\u011f\u0131 her iz sat\u0131r\u0131 a\u015fa\u011f\u0131da bir ad\u0131m olur. ' +
      'Adres anahtarlar\u0131 saklar; bir ba\u011flant\u0131 ayn\u0131 a\u011fac\u0131 yeniden kurar.',
    'playground.keys': 'Eklenecek anahtarlar',
    'playground.keys.example': '\u00f6r. 27 ya da 5, 3, 8',
    'playground.insert': 'Ekle',
    'playground.random': '10 rastgele anahtar',
    'playground.undo': 'Geri al',
    'playground.reset': 'Ba\u015ftan ba\u015fla',
    'queries.summary': 'A\u011faca sorun: aramalar ve dola\u015fmalar',
    'queries.key': 'Anahtar',
    'queries.key.example': 'anahtar',
    'queries.search': 'Ara',
    'queries.successor': 'Ard\u0131l',
    'queries.predecessor': '\u00d6nc\u00fcl',
    'queries.minimum': 'En k\u00fc\u00e7\u00fck',
    'queries.maximum': 'En b\u00fcy\u00fck',
    'queries.preorder': '\u00d6nce k\u00f6k',
    'queries.inorder': 'Ortada k\u00f6k',
    'queries.postorder': 'Sonra k\u00f6k',
    'queries.examined.one': 'Bir d\u00fc\u011f\u00fcme bakt\u0131, a\u011fa\u00e7ta numaral\u0131: {nodes}.',
    'queries.examined': 'S\u0131rayla {count} d\u00fc\u011f\u00fcme bakt\u0131, a\u011fa\u00e7ta numaral\u0131: {nodes}.',
    'controls.label': 'Ad\u0131mlar',
    'controls.first': '\u0130lk ad\u0131m',
    'controls.first.title': '\u0130lk ad\u0131m (Home)',
    'controls.prev-insertion': '\u00d6nceki ekleme',
    'controls.prev-insertion.title': '\u00d6nceki ekleme (Page Up ya da \u2191)',
    'controls.prev-step': '\u00d6nceki ad\u0131m',
    'controls.prev-step.title': '\u00d6nceki ad\u0131m (\u2190)',
    'controls.play': '\u25b6 Oynat',
    'controls.pause': '\u23f8 Duraklat',
    'controls.play.title': 'Oynat ya da duraklat (Bo\u015fluk)',
    'controls.next-step': 'Sonraki ad\u0131m',
    'controls.next-step.title': 'Sonraki ad\u0131m (\u2192)',
    'controls.next-insertion': 'Sonraki ekleme',
    'controls.next-insertion.title': 'Sonraki ekleme (Page Down ya da \u2193)',
    'controls.last': 'Son ad\u0131m',
    'controls.last.title': 'Son ad\u0131m (End)',
    'controls.prev-event': '\u25c0 de\u011fi\u015fim/d\u00f6n\u00fc\u015f',
    'controls.prev-event.title': '\u00d6nceki renk de\u011fi\u015fimi ya da d\u00f6n\u00fc\u015f (P)',
    'controls.next-event': 'de\u011fi\u015fim/d\u00f6n\u00fc\u015f \u25b6',
    'controls.next-event.title': 'Sonraki renk de\u011fi\u015fimi ya da d\u00f6n\u00fc\u015f (N)',
    'controls.speed': 'H\u0131z',
    'controls.speed.title': 'Oynatma h\u0131z\u0131 (+ ve -)',
    'controls.changes-only': 'Yaln\u0131z de\u011fi\u015fenler',
    'controls.changes-only.title': 'Ad\u0131m d\u00fc\u011fmeleri ve Oynat, a\u011fac\u0131 oldu\u011fu gibi b\u0131rakan ad\u0131mlar\u0131 atlar',
    'controls.practice': 'Al\u0131\u015ft\u0131rma',
    'controls.practice.title': 'Her renk de\u011fi\u015fimi ya da d\u00f6n\u00fc\u015ften \u00f6nce sayfa s\u0131rada ne olaca\u011f\u0131n\u0131 sorar',
    'controls.view234': '2-3-4 g\u00f6r\u00fcn\u00fcm\u00fc',
    'controls.view234.title': 'Ayn\u0131 a\u011fac\u0131 yan\u0131nda 2-3-4 a\u011fac\u0131 olarak g\u00f6ster',
    'controls.slider': 'B\u00fct\u00fcn ad\u0131mlar',
    'camera.label': 'A\u011fac\u0131n g\u00f6r\u00fcn\u00fcm\u00fc',
    'camera.zoom-out': 'Uzakla\u015f',
    'camera.zoom-out.title': 'Uzakla\u015f (ya da fare tekerle\u011fi)',
    'camera.zoom-in': 'Yak\u0131nla\u015f',
    'camera.zoom-in.title': 'Yak\u0131nla\u015f (ya da fare tekerle\u011fi)',
    'camera.whole': 'B\u00fct\u00fcn a\u011fa\u00e7',
    'camera.whole.title': 'B\u00fct\u00fcn a\u011fac\u0131 g\u00f6ster; imle\u00e7leri izlemek i\u00e7in yeniden bas\u0131n',
    'camera.path': 'K\u00f6kten yol',
    'camera.path.title': 'K\u00f6kten imle\u00e7lere inen yolu \u00e7iz; katlamak i\u00e7in yeniden bas\u0131n',
    'overview.title': 'B\u00fct\u00fcn a\u011fa\u00e7: kutu, g\u00f6r\u00fcn\u00fcm\u00fcn g\u00f6sterdi\u011fi yerdir',
    'tree.title': 'Bu ad\u0131mdaki a\u011fa\u00e7',
    'view234.heading': 'Ayn\u0131 a\u011fa\u00e7, 2-3-4 a\u011fac\u0131 olarak',
    'view234.hint': 'Siyah bir d\u00fc\u011f\u00fcm k\u0131rm\u0131z\u0131 \u00e7ocuklar\u0131yla birlikte, bir ile \u00fc\u00e7 anahtar tutan tek bir 2-3-4 ' +
      'd\u00fc\u011f\u00fcm\u00fcd\u00fcr.',
    'view234.above.one': 'yukar\u0131da {count} 2-3-4 d\u00fc\u011f\u00fcm\u00fc',
    'view234.above.many': 'yukar\u0131da {count} 2-3-4 d\u00fc\u011f\u00fcm\u00fc',
    'view234.folded.one': '{count} anahtar katlanm\u0131\u015f',
    'view234.folded.many': '{count} anahtar katlanm\u0131\u015f',
    'view234.node.one': '1 anahtarl\u0131 2-3-4 d\u00fc\u011f\u00fcm\u00fc: {names}',
    'view234.node.many': '{count} anahtarl\u0131 2-3-4 d\u00fc\u011f\u00fcm\u00fc: {names}',
    'node.red': '{name}, k\u0131rm\u0131z\u0131 d\u00fc\u011f\u00fcm',
    'node.black': '{name}, siyah d\u00fc\u011f\u00fcm',
    'node.equal': '{key} ({ordinal}. e\u015fit anahtar)',
    'node.cursors': '; burada {cursors}',
    'footer.tree-keys': 'Tab a\u011fa\u00e7ta ve 2-3-4 g\u00f6r\u00fcn\u00fcm\u00fcnde birer d\u00fc\u011f\u00fcme ' +
      'gelir: \u2191 ebeveyne, \u2193 ilk \u00e7ocu\u011fa, \u2190 \u2192 ayn\u0131 ' +
      'd\u00fczeydeki en yak\u0131n d\u00fc\u011f\u00fcme gider; odaklanan d\u00fc\u011f\u00fcm ' +
      '\u00f6teki g\u00f6r\u00fcn\u00fcmde de yanar. Al\u0131\u015ft\u0131rmada Enter odaklanan ' +
      'd\u00fc\u011f\u00fcm\u00fc se\u00e7er.',
    'now.label': 'Bu ad\u0131m',
    'question.kinds': 'S\u0131rada ne olacak',
    'question.nothing': 'Hi\u00e7bir \u015fey',
    'question.flip': 'Renk de\u011fi\u015fimi',
    'question.single': 'Tek d\u00f6n\u00fc\u015f',
    'question.double': '\u00c7ift d\u00f6n\u00fc\u015f',
    'question.link': 'Yeni d\u00fc\u011f\u00fcm ba\u011flan\u0131r',
    'question.hint': 'Nerede: renk de\u011fi\u015fiminde renkleri de\u011fi\u015fen d\u00fc\u011f\u00fcm; d\u00f6n\u00fc\u015fte d\u00f6n\u00fc\u015f\u00fcn \u00fcstteki d\u00fc\u011f\u00fcm\u00fc (\u00e7ift ' +
      'd\u00f6n\u00fc\u015fte, d\u00f6n\u00fc\u015f\u00fcn bitti\u011fi b\u00fcy\u00fck ebeveyn); ba\u011flamada yeni d\u00fc\u011f\u00fcm\u00fcn alt\u0131na ba\u011fland\u0131\u011f\u0131 ebeveyn.',
    'question.at': 'D\u00fc\u011f\u00fcm',
    'question.key': 'ya da anahtar\u0131n\u0131 yaz\u0131n',
    'question.click': 'ya da a\u011fa\u00e7ta d\u00fc\u011f\u00fcme t\u0131klay\u0131n',
    'question.check': 'Denetle (Enter)',
    'question.skip': 'Cevab\u0131 g\u00f6ster (\u2192)',
    'legend.summary': 'S\u00f6zc\u00fcklerin anlam\u0131',
    'legend.list.html':
      '<dt><span class="cursor-name current">current</span> (\u015fimdiki)</dt>' +
      '<dd>bak\u0131lan d\u00fc\u011f\u00fcm; yeni anahtar ondan sola ya da sa\u011fa gider.</dd>' +
      '<dt><span class="cursor-name parent">parent</span> (ebeveyn), <span class="cursor-name grand">grand</span> ' +
      '(b\u00fcy\u00fck ebeveyn), <span class="cursor-name great">great</span> (b\u00fcy\u00fck b\u00fcy\u00fck ebeveyn)</dt>' +
      '<dd>current\u2019\u0131n bir, iki ve \u00fc\u00e7 kat \u00fcst\u00fcndeki d\u00fc\u011f\u00fcmler. grand\u2019da yap\u0131lan bir d\u00f6n\u00fc\u015f, yeni tepesini ' +
      'great\u2019in alt\u0131na asar.</dd>' +
      '<dt>k\u00f6k\u00fcn \u00fcst\u00fcnde (above the root)</dt>' +
      '<dd>current\u2019\u0131n o kadar yukar\u0131s\u0131nda d\u00fc\u011f\u00fcm yokken imlecin durdu\u011fu yer.</dd>' +
      '<dt>eski (stale)</dt>' +
      '<dd>geride kalan imle\u00e7: alt\u0131ndaki imlecin hemen \u00fcst\u00fcndeki d\u00fc\u011f\u00fcmde de\u011fildir. Bir d\u00f6n\u00fc\u015ften sonra grand ' +
      've great, en \u00e7ok iki tur boyunca parent\u2019\u0131n \u00fcst\u00fcnde ya da alt\u0131nda durur. Bunun zarar\u0131 yoktur: onlar\u0131 ' +
      'yaln\u0131z yeniden d\u00fczenleme okur, a\u015fa\u011f\u0131daki iki d\u00fc\u011f\u00fcm\u00fcn de iki k\u0131rm\u0131z\u0131 \u00e7ocu\u011fu olamaz (ilki k\u0131rm\u0131z\u0131d\u0131r, ' +
      '\u00e7ocuklar\u0131 siyaht\u0131r; ikincisini renk de\u011fi\u015fimi az \u00f6nce siyah yapt\u0131, \u00e7ocuklar\u0131 zaten siyaht\u0131), imle\u00e7ler ' +
      'yeniden s\u0131raya girmeden hi\u00e7biri gelmez.</dd>' +
      '<dt>tur (pass)</dt>' +
      '<dd>bir kat ini\u015f: d\u00f6rt imlecin d\u00f6rd\u00fc de bir kat a\u015fa\u011f\u0131 iner ve current\u2019\u0131n iki \u00e7ocu\u011funun da k\u0131rm\u0131z\u0131 ' +
      'olup olmad\u0131\u011f\u0131na bak\u0131l\u0131r.</dd>' +
      '<dt>yeniden d\u00fczenleme (reorient)</dt>' +
      '<dd>iki \u00e7ocu\u011fu da k\u0131rm\u0131z\u0131 olan d\u00fc\u011f\u00fcmdeki onar\u0131m: \u00f6nce renk de\u011fi\u015fimi (d\u00fc\u011f\u00fcm k\u0131rm\u0131z\u0131, \u00e7ocuklar\u0131 siyah ' +
      'olur), bu k\u0131rm\u0131z\u0131 bir ebeveynin alt\u0131nda k\u0131rm\u0131z\u0131 bir d\u00fc\u011f\u00fcm b\u0131rak\u0131rsa ard\u0131ndan bir d\u00f6n\u00fc\u015f.</dd>' +
      '<dt>bo\u015f ba\u011f (empty link)</dt>' +
      '<dd>olmayan \u00e7ocuk. current b\u00f6yle bir ba\u011fa inince ini\u015f biter ve yeni d\u00fc\u011f\u00fcm oraya ba\u011flan\u0131r.</dd>' +
      '<dt>\u0130z sat\u0131rlar\u0131</dt>' +
      '<dd><code>1</code> k\u00f6kte ba\u015fla; <code>while</code> bir kat ini\u015f; <code>handle basi</code> handle\u2019\u0131n ' +
      'ba\u015f\u0131 (yeniden d\u00fczenleme ba\u015flar); <code>if oncesi</code> if\u2019ten \u00f6nce (renkler de\u011fi\u015fti; ard\u0131ndan ' +
      'bir d\u00f6n\u00fc\u015f gelebilir); <code>while sonu</code> while\u2019\u0131n sonu (bir turun sonu); <code>5</code> ' +
      'ini\u015f bitti.</dd>' +
      '<dt>Koddaki adlar</dt>' +
      '<dd>Kod T\u00fcrk\u00e7e adlar kullan\u0131r: <code>Sol</code>, <code>Sag</code> (sa\u011f), <code>Kok</code> (k\u00f6k), ' +
      '<code>SolYap</code> / <code>SagYap</code> (sol / sa\u011f \u00e7ocu\u011fu ata), <code>kokYap</code> (k\u00f6k\u00fc ata), ' +
      '<code>yeni</code> (eklenen d\u00fc\u011f\u00fcm). \u0130mle\u00e7lerin adlar\u0131 \u0130ngilizcedir: current, parent, grand, great.</dd>' +
      '<dt>A\u00e7\u0131klamalardaki (F), (S), (D)</dt>' +
      '<dd>\u00fc\u00e7 durum: (F) renk de\u011fi\u015fimi (\u0130ngilizce flip), (S) tek d\u00f6n\u00fc\u015f (single), (D) \u00e7ift d\u00f6n\u00fc\u015f ' +
      '(double).</dd>',
    'code.heading': '\u00c7al\u0131\u015fan kod:',
    'code.label': 'Ekleme kodu',
    'panel.trace': 'Bu eklemenin iz sat\u0131rlar\u0131',
    'panel.rules': 'Bu ad\u0131mda k\u0131rm\u0131z\u0131-siyah kurallar\u0131',
    'footer.keys.html': 'Tu\u015flar: \u2190 \u2192 ad\u0131m, \u2191 \u2193 ya da Page Up / Page Down ekleme, P / N ' +
      '\u00f6nceki / sonraki renk de\u011fi\u015fimi ya da d\u00f6n\u00fc\u015f, Home / End ilk / son ad\u0131m, Bo\u015fluk oynat, + ve - h\u0131z. ' +
      '"Yaln\u0131z de\u011fi\u015fenler" a\u00e7\u0131kken d\u00fc\u011fmeler ve Oynat yaln\u0131z a\u011fac\u0131 de\u011fi\u015ftiren ad\u0131mlardan ge\u00e7er; Oynat, hi\u00e7bir ' +
      '\u015feyi de\u011fi\u015ftirmeyen ad\u0131mlar\u0131 h\u0131zl\u0131 ge\u00e7er. Adres g\u00f6sterilen ad\u0131m\u0131 adland\u0131r\u0131r (<code>#step=3</code>: ' +
      '\u00fc\u00e7\u00fcnc\u00fc eklemeden sonraki a\u011fa\u00e7; <code>#step=3.5</code>: o eklemenin be\u015finci ad\u0131m\u0131); bir ba\u011flant\u0131 da ' +
      'tam bu an\u0131 a\u00e7ar. Alt\u0131n bir halka ad\u0131mda de\u011fi\u015fen d\u00fc\u011f\u00fcmleri g\u00f6sterir; eklemenin indi\u011fi yol kal\u0131n ' +
      '\u00e7izilir. Al\u0131\u015ft\u0131rma, her renk de\u011fi\u015fimi, d\u00f6n\u00fc\u015f ve ba\u011flamadan \u00f6nce s\u0131rada ne olaca\u011f\u0131n\u0131 sorar: 1\u20135 ' +
      'bir cevap se\u00e7er, Enter onu denetler, \u2192 cevab\u0131 g\u00f6sterir.',
    'count.key.one': '{count} anahtar',
    'count.key.many': '{count} anahtar',
    'count.level.one': '{count} kat',
    'count.level.many': '{count} kat',
    'count.step.one': '{count} ad\u0131m',
    'count.step.many': '{count} ad\u0131m',
    'count.node-above.one': 'yukar\u0131da {count} d\u00fc\u011f\u00fcm',
    'count.node-above.many': 'yukar\u0131da {count} d\u00fc\u011f\u00fcm',
    'where.step': 'Ekleme {insertion}/{insertions} \u00b7 toplam {steps} ad\u0131m\u0131n {step}. ad\u0131m\u0131',
    'where.half': 'Ekleme {insertion}/{insertions} \u00b7 toplam {steps} ad\u0131m\u0131n {step}. ad\u0131m\u0131, ilk yar\u0131',
    'slider.value': 'ekleme {insertion}, {steps} ad\u0131m\u0131n {step}. ad\u0131m\u0131',
    'step.label': '{key} ekleniyor \u00b7 {steps} ad\u0131m\u0131n {step}. ad\u0131m\u0131 \u00b7 ',
    'step.returns': 'Insert d\u00f6ner',
    'nothing.title': 'Hi\u00e7bir \u015fey eklenmedi',
    'nothing.explain': 'G\u00f6sterilecek ad\u0131m yok.',
    'tree.empty': 'A\u011fa\u00e7 bo\u015f.',
    'tree.no-keys': 'Hen\u00fcz anahtar yok: a\u011fa\u00e7 bo\u015f.',
    'tree.inserting': 'ekleniyor',
    'tree.fold': '{keys} katland\u0131, siyah y\u00fckseklik {height}',
    'rule.colors': 'Her d\u00fc\u011f\u00fcm k\u0131rm\u0131z\u0131 ya da siyaht\u0131r.',
    'rule.black-root': 'K\u00f6k siyaht\u0131r.',
    'rule.red-red': 'Hi\u00e7bir k\u0131rm\u0131z\u0131 d\u00fc\u011f\u00fcm\u00fcn k\u0131rm\u0131z\u0131 \u00e7ocu\u011fu yoktur.',
    'rule.black-height': 'Bir d\u00fc\u011f\u00fcmden bo\u015f bir ba\u011fa inen her yol ayn\u0131 say\u0131da siyah d\u00fc\u011f\u00fcmden ge\u00e7er.',
    'rule.order': 'K\u00fc\u00e7\u00fck anahtarlar bir d\u00fc\u011f\u00fcm\u00fcn solunda, b\u00fcy\u00fckler sa\u011f\u0131nda durur. E\u015fit anahtar eklenirken ' +
      'sa\u011fa gider; ard\u0131ndan bir d\u00f6n\u00fc\u015f onu sola ta\u015f\u0131yabilir.',
    'rule.once': 'Hi\u00e7bir ba\u011f, a\u011fa\u00e7ta zaten bulunan bir d\u00fc\u011f\u00fcme gitmez.',
    'rule.unchecked': '{rule} (bu kadar b\u00fcy\u00fck bir a\u011fa\u00e7ta denetlenmez)',
    'rule.broken': '{rule} Bozuldu\u011fu yer: {node}.',
    'cursor.above-root': 'k\u00f6k\u00fcn \u00fcst\u00fcnde',
    'cursor.empty-link': 'bo\u015f ba\u011f',
    'cursor.place': '{name}: {where}',
    'cursor.place.stale': '{name}: {where} (eski)',
    'cursor.stale.title': '{name}, alt\u0131ndaki imlecin ebeveyni de\u011fil: bir d\u00f6n\u00fc\u015ften sonra ya da ilk turdan \u00f6nce ' +
      'geride kal\u0131r',
    'describe.on': '{name}: {node}',
    'describe.on-empty-link': '{name}: bo\u015f ba\u011fda',
    'describe.above-root': '{name}: k\u00f6k\u00fcn \u00fcst\u00fcnde',
    'describe.stale': '{place} (eski)',
    'note.lags': 'geride kalm\u0131\u015ft\u0131r (eski); bunun zarar\u0131 yok: yeniden s\u0131raya girene dek onu hi\u00e7bir \u015fey okumaz.',
    'note.lifted.half': 'current ile parent ayn\u0131 d\u00fc\u011f\u00fcmde, {node} d\u00fc\u011f\u00fcm\u00fcnde: ilk d\u00f6n\u00fc\u015f onu eski ebeveyninin ' +
      '\u00fcst\u00fcne \u00e7\u0131kard\u0131; s\u0131rada grand\u2019daki d\u00f6n\u00fc\u015f var.',
    'note.lifted': 'current ile parent ayn\u0131 d\u00fc\u011f\u00fcmde, {node} d\u00fc\u011f\u00fcm\u00fcnde: d\u00f6n\u00fc\u015f onu d\u00f6nd\u00fcrd\u00fc\u011f\u00fc par\u00e7an\u0131n tepesine ' +
      '\u00e7\u0131kard\u0131.',
    'note.left': '{name} h\u00e2l\u00e2 son eklemenin b\u0131rakt\u0131\u011f\u0131 yerde, {node} d\u00fc\u011f\u00fcm\u00fcnde; {lower} ise k\u00f6k\u00fcn \u00fcst\u00fcnde: ' +
      'ilk turlar onu yerine koyar.',
    'note.same': '{name} imleci {lower} imleciyle ayn\u0131 d\u00fc\u011f\u00fcmde, {node} d\u00fc\u011f\u00fcm\u00fcnde: {lags}',
    'note.below': '{name} imleci {lower} imlecinin alt\u0131nda kald\u0131, \u00e7\u00fcnk\u00fc d\u00f6n\u00fc\u015f {node} d\u00fc\u011f\u00fcm\u00fcn\u00fc a\u015fa\u011f\u0131 ta\u015f\u0131d\u0131: ' +
      '{lags}',
    'code.where': '{function}, sat\u0131r {number}',
    'code.line': 'sat\u0131r {number}',
    'code.changes': 'a\u011fac\u0131 de\u011fi\u015ftirir: ',
    'change.flip': 'renk de\u011fi\u015fimi',
    'change.rotation': 'd\u00f6n\u00fc\u015f',
    'change.link': 'ba\u011flama',
    'change.root': 'k\u00f6k',
    'node.letter.red': 'K',
    'node.letter.black': 'S',
    'practice.question': 'S\u0131rada ne olacak, nerede?',
    'practice.first': '{key} ekleniyor: a\u015fa\u011f\u0131 inerken ilk renk de\u011fi\u015fimi ya da d\u00f6n\u00fc\u015f hangisi olacak, nerede? ' +
      '(Hi\u00e7biri olmayacaksa: Hi\u00e7bir \u015fey.)',
    'practice.after-flip': 'Renk de\u011fi\u015fiminden sonra: s\u0131rada ne olacak, nerede?',
    'practice.after-link': 'Ba\u011flamadan sonra: s\u0131rada ne olacak, nerede?',
    'practice.pick': 'bir d\u00fc\u011f\u00fcm se\u00e7in',
    'practice.you-said': ' (sizin cevab\u0131n\u0131z: {answer})',
    'practice.first-half': ' ({node} dediniz: ilk d\u00f6n\u00fc\u015f orada d\u00f6ner; ama \u00e7ift d\u00f6n\u00fc\u015f, bitti\u011fi yer olan b\u00fcy\u00fck ' +
      'ebeveynle an\u0131l\u0131r)',
    'practice.right': '\u2713 Do\u011fru: ',
    'practice.wrong': '\u2717 Tam de\u011fil: ',
    'practice.answer': 'Cevap: ',
    'practice.why': 'Neden: ',
    'practice.reason.flip': 'Neden: a\u015fa\u011f\u0131 inerken iki \u00e7ocu\u011fu da k\u0131rm\u0131z\u0131 olan ilk d\u00fc\u011f\u00fcm {node}.',
    'practice.reason.nothing': 'A\u015fa\u011f\u0131 inerken hi\u00e7bir d\u00fc\u011f\u00fcm\u00fcn iki \u00e7ocu\u011fu birden k\u0131rm\u0131z\u0131 de\u011fil, bu y\u00fczden renk ' +
      'de\u011fi\u015fimi olmaz; yeni anahtar da siyah bir ebeveynin alt\u0131na ya da k\u00f6k olarak ba\u011flan\u0131r, bu y\u00fczden d\u00f6n\u00fc\u015f ' +
      'de olmaz.',
    'practice.reason.link': 'Neden: a\u015fa\u011f\u0131 inerken hi\u00e7bir d\u00fc\u011f\u00fcm\u00fcn iki \u00e7ocu\u011fu birden k\u0131rm\u0131z\u0131 de\u011fil ve yeni ' +
      'anahtar k\u0131rm\u0131z\u0131 {node} d\u00fc\u011f\u00fcm\u00fcn\u00fcn alt\u0131na ba\u011flan\u0131r: k\u0131rm\u0131z\u0131 bir ebeveynin alt\u0131ndaki k\u0131rm\u0131z\u0131 d\u00fc\u011f\u00fcm ' +
      'k\u0131rm\u0131z\u0131 kural\u0131n\u0131 bozar.',
    'practice.none': 'Hen\u00fcz cevap yok.',
    'practice.score': '{asked} sorudan {right} do\u011fru',
    'kind.nothing': 'hi\u00e7bir \u015fey',
    'kind.flip': 'renk de\u011fi\u015fimi',
    'kind.single': 'tek d\u00f6n\u00fc\u015f',
    'kind.double': '\u00e7ift d\u00f6n\u00fc\u015f',
    'kind.link': 'ba\u011flama',
    'answer.at': '{node} d\u00fc\u011f\u00fcm\u00fcnde {kind}',
    'answer.under': '{node} d\u00fc\u011f\u00fcm\u00fcn\u00fcn alt\u0131na {kind}',
    'view234.figures': 'n = {n} \u00b7 y\u00fckseklik {height} \u00b7 siyah y\u00fckseklik {black} \u00b7 y\u00fckseklik ' +
      's\u0131n\u0131r\u0131 2\u00b7log2(n+1) = {bound}',
    'view234.misdrawn': ' 2-3-4 d\u00fc\u011f\u00fcm\u00fc ({keys}) kurallar\u0131 bozan bir bi\u00e7imde \u00e7izildi; anahtarlar ayn\u0131.',
    'view234.root-split': 'K\u00f6k b\u00f6l\u00fcn\u00fcr: a\u011fa\u00e7 bir kat b\u00fcy\u00fcr.',
    'view234.split': 'B\u00f6l\u00fcnme: ortadaki anahtar {node} \u00fcstteki d\u00fc\u011f\u00fcme \u00e7\u0131kar.',
    'view234.same': 'Anahtarlar ayn\u0131 ({keys}), yeniden \u00e7izildi.',
    'view234.same-half': '\u00c7ift d\u00f6n\u00fc\u015f\u00fcn ilk yar\u0131s\u0131: anahtarlar ayn\u0131 ({keys}), yeniden \u00e7izildi.',
    'view234.alone': 'Yeni anahtar {node}, a\u011fac\u0131n tek 2-3-4 d\u00fc\u011f\u00fcm\u00fc.',
    'view234.joins': 'Yeni anahtar {node} alttaki d\u00fc\u011f\u00fcme kat\u0131l\u0131r: {before} \u2192 {after} anahtar.',
    'address.unknown': 'Adresteki {part} anla\u015f\u0131lmad\u0131; dikkate al\u0131nmad\u0131.',
    'address.repeated': 'Adreste {name} {count} kez ge\u00e7iyor; ilki kullan\u0131ld\u0131.',
    'address.view': 'Adresteki {part} bir g\u00f6r\u00fcn\u00fcm ad\u0131 de\u011fil; a\u011fa\u00e7 tek ba\u015f\u0131na g\u00f6steriliyor.',
    'address.lang': 'Adresteki {part} sayfan\u0131n dillerinden ({languages}) biri de\u011fil; dikkate al\u0131nmad\u0131.',
    'address.empty-keys.one': 'Adreste virg\u00fcller aras\u0131nda {count} bo\u015f anahtar var; dikkate al\u0131nmad\u0131.',
    'address.empty-keys.many': 'Adreste virg\u00fcller aras\u0131nda {count} bo\u015f anahtar var; dikkate al\u0131nmad\u0131lar.',
    'address.empty-tree': 'Adresteki {step} bir ad\u0131m g\u00f6stermiyor: a\u011fa\u00e7 bo\u015f.',
    'address.no-first-half': 'Adresteki {step} \u00e7ift d\u00f6n\u00fc\u015f olmayan bir ad\u0131m\u0131n ilk yar\u0131s\u0131n\u0131 istiyor; ad\u0131m\u0131n ' +
      'tamam\u0131 g\u00f6steriliyor.',
    'address.not-step': 'Adresteki {step} bir ad\u0131m g\u00f6stermiyor; ilk ad\u0131m g\u00f6steriliyor.',
    'address.insertion.first': 'Adresteki {step} bir ekleme g\u00f6stermiyor; ilk ekleme olan {insertion}. ekleme ' +
      'g\u00f6steriliyor.',
    'address.insertion.last': 'Adresteki {step} bir ekleme g\u00f6stermiyor; son ekleme olan {insertion}. ekleme ' +
      'g\u00f6steriliyor.',
    'address.index.first': 'Adresteki {step} bir ad\u0131m g\u00f6stermiyor: {insertion}. eklemenin {steps} var; ilki ' +
      'g\u00f6steriliyor.',
    'address.index.last': 'Adresteki {step} bir ad\u0131m g\u00f6stermiyor: {insertion}. eklemenin {steps} var; sonuncusu ' +
      'g\u00f6steriliyor.',
    'playground.too-many': 'Bu, a\u011fac\u0131 {total} anahtara \u00e7\u0131kar\u0131rd\u0131; oyun alan\u0131 en \u00e7ok {most} anahtar tutar. ' +
      'Hi\u00e7bir \u015fey eklenmedi.',
    'playground.not-inserted': '{error} Hi\u00e7bir \u015fey eklenmedi.',
    'playground.type': 'Bir ya da daha \u00e7ok anahtar yaz\u0131n, \u00f6rne\u011fin 27 ya da 5, 3, 8.',
    'playground.inserted-key': '{key} eklendi. \u2190 ve \u2192 ile ad\u0131m ad\u0131m izleyin.',
    'playground.inserted-keys': '{count} anahtar eklendi. \u2190 ve \u2192 ile ad\u0131m ad\u0131m izleyin.',
    'playground.inserting': '{keys} ekleniyor: {done} tamam\u2026',
    'playground.recording': '{keys} i\u00e7in ad\u0131mlar kaydediliyor\u2026',
    'playground.holds': 'A\u011fa\u00e7ta {keys} var.',
    'playground.loading': 'K\u00fct\u00fcphane y\u00fckleniyor\u2026',
    'playground.bad-address': 'Adreste eklenemeyen anahtarlar var: {error}',
    'playground.from-address': 'Adresteki a\u011fa\u00e7: {keys}.',
    'playground.start': 'Anahtarlar\u0131 yaz\u0131p Enter\u2019a bas\u0131n ya da 10 rastgele anahtar\u0131 deneyin.',
    'playground.not-encoded': '{text} ge\u00e7erli bir y\u00fczde kodlamal\u0131 metin de\u011fil.',
    'playground.more-than': '{most} anahtardan fazla.',
    'keys.not-number': '{token} bir tam say\u0131 de\u011fil: anahtarlar 27 ya da -3 gibi tam say\u0131lard\u0131r.',
    'keys.range': '{token} aral\u0131\u011f\u0131n d\u0131\u015f\u0131nda: anahtarlar {min} ile {max} aras\u0131nda 32 bitlik tam say\u0131lard\u0131r.',
    'queries.writes': '{name}() \u015funu yazar: ',
    'queries.one-key': '{name} i\u00e7in bir anahtar yaz\u0131n, \u00f6rne\u011fin 27.',
    'queries.null': '{asked} nullptr d\u00f6nd\u00fcr\u00fcr: {why}.',
    'queries.found': '{asked}, {node} d\u00f6nd\u00fcr\u00fcr; a\u011fa\u00e7ta i\u015faretlendi.',
    'queries.missed': ' {key} anahtar\u0131n\u0131 tutan d\u00fc\u011f\u00fcm yok: Search bakt\u0131\u011f\u0131 son d\u00fc\u011f\u00fcm\u00fc, yani {key} eklenseydi ' +
      'alt\u0131na ba\u011flanaca\u011f\u0131 d\u00fc\u011f\u00fcm\u00fc d\u00f6nd\u00fcr\u00fcr.',
    'queries.none.empty': 'a\u011fa\u00e7 bo\u015f',
    'queries.none.after': 'a\u011fa\u00e7ta ondan sonra gelen anahtar yok',
    'queries.none.before': 'a\u011fa\u00e7ta ondan \u00f6nce gelen anahtar yok',
    'queries.listing-empty': ' (hi\u00e7bir \u015fey: a\u011fa\u00e7 bo\u015f).',
    'lessons.heading': 'Dersler: yukar\u0131dan a\u015fa\u011f\u0131 ekleme neden i\u015fler',
    'lessons.intro': 'Sekiz k\u0131sa ders; her birinin, bu sayfa yaz\u0131l\u0131rken k\u00fct\u00fcphanenin ' +
      'ekledi\u011fi birka\u00e7 anahtar\u0131 var. A\u015fa\u011f\u0131daki ad\u0131m ad\u0131m ' +
      'g\u00f6sterici \u00f6nemli ad\u0131mlarda a\u00e7\u0131l\u0131r; metindeki ad\u0131m ' +
      'd\u00fc\u011fmeleri sizi yeniden oraya g\u00f6t\u00fcr\u00fcr.',
    'lessons.list': 'Dersler',
    'lessons.number': 'Ders {number} / {count}',
    'lessons.step': 'ad\u0131m {step}',
    'lessons.practice': 'Al\u0131\u015ft\u0131rma: {key} ekleniyor',
    'lessons.practice.hint': 'Al\u0131\u015ft\u0131rma, bu eklemedeki her renk de\u011fi\u015fimi, d\u00f6n\u00fc\u015f ve ' +
      'ba\u011flamadan \u00f6nce durur ve s\u0131rada ne oldu\u011funu sorar.',
    'lessons.figures': 'n = {n}, y\u00fckseklik {height}, siyah y\u00fckseklik {black}, 2\u00b7log2(n+1) = {bound}',
    'lessons.previous': '\u25c0 \u00d6nceki ders',
    'lessons.next': 'Sonraki ders \u25b6',
    'lessons.figure.down': 'Yukar\u0131dan a\u015fa\u011f\u0131: tek ge\u00e7i\u015f',
    'lessons.figure.down.said': 'K\u00f6kten inen bir yolda yukar\u0131dan a\u015fa\u011f\u0131 ekleme: bir kez inerken ' +
      'kar\u015f\u0131la\u015ft\u0131\u011f\u0131 her dolu 2-3-4 d\u00fc\u011f\u00fcm\u00fcn\u00fc ' +
      'b\u00f6ler, b\u00f6ylece en alttaki d\u00fc\u011f\u00fcmde yeni anahtara yer olur.',
    'lessons.figure.up': 'Yukar\u0131 \u00e7\u0131karken onar\u0131m',
    'lessons.figure.up.said': 'Ayn\u0131 yolda yukar\u0131 \u00e7\u0131karken onar\u0131m: yeni anahtar en alttaki dolu ' +
      'd\u00fc\u011f\u00fcme girer ve d\u00fc\u011f\u00fcmde bir anahtar fazla olur; ' +
      'b\u00f6l\u00fcnmesi bir anahtar\u0131 \u00fcstteki dolu d\u00fc\u011f\u00fcme iter, o da ' +
      'b\u00f6l\u00fcn\u00fcr ve bu k\u00f6ke kadar s\u00fcrebilir.',
    'lessons.figure.split': 'dolu: b\u00f6l\u00fcn\u00fcr',
    'lessons.figure.room': 'yeni anahtara yer var',
    'lessons.figure.over': 'bir anahtar fazla',
    'lessons.figure.climb': 'b\u00f6l\u00fcn\u00fcr, yukar\u0131 \u00e7\u0131kar',
  },
};

let spoken = 'en';

// The language the page speaks now, one of LANGUAGES.
export function language() {
  return spoken;
}

// Speaks `lang` from now on. Precondition: `lang` is one of LANGUAGES.
export function speak(lang) {
  if (!LANGUAGES.includes(lang)) throw new Error(`no words in ${lang}`);
  spoken = lang;
}

// The names of the slots of `text`, "{name}", in order, each once.
export function slotsOf(text) {
  return [...new Set([...text.matchAll(/\{([A-Za-z]+)\}/g)].map((match) => match[1]))];
}

// Word `key` in `lang` (the page's language unless given), its slots
// filled from `slots`. Throws for a key no table has or a slot not given:
// a word missing is a fault of the page, not something to show.
export function say(key, slots = {}, lang = spoken) {
  const text = WORDS[lang]?.[key];
  if (text === undefined) throw new Error(`no word ${key} in ${lang}`);
  return text.replace(/\{([A-Za-z]+)\}/g, (_, name) => {
    if (!(name in slots)) throw new Error(`word ${key} has no slot ${name}`);
    return String(slots[name]);
  });
}

// One number format a language, made once: making one costs far more than
// using it, and a step of a large tree writes several numbers.
const numberFormats = new Map();

// `count` written as the page's language writes numbers: 10,000 or 10.000.
export function numeral(count) {
  let format = numberFormats.get(spoken);
  if (!format) {
    format = new Intl.NumberFormat(spoken);
    numberFormats.set(spoken, format);
  }
  return format.format(count);
}

// The words the recording gives `step` in the language spoken: its own
// (English), or those of its member named by the language ("tr": {title,
// explain, why}); its own when the recording has none in that language.
export function stepWords(step) {
  const { title, explain, why } = step[spoken] ?? step;
  return { title, explain, why };
}

// `count` things of word `key` ("key": "1 key", "10,000 keys"): the word's
// form for one or for many, with the number written as the language
// writes numbers.
export function counted(count, key) {
  return say(`${key}.${count === 1 ? 'one' : 'many'}`, { count: numeral(count) });
}
