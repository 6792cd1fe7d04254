// Nodes named as the recorder's words name them: by key, and from the
// insertion on that the recording says so, by the name it gives ("5
// (2nd)", for a key inserted more than once). Pure: no DOM.
export class NodeNames {
  constructor(data) {
    this.keys = data.keys;
    this.named = new Map();  // node -> [[insertion, name], ...] in order
    data.insertions.forEach((insertion, at) => {
      for (const [node, name] of insertion.names || []) {
        if (!this.named.has(node)) this.named.set(node, []);
        this.named.get(node).push([at, name]);
      }
    });
  }

  // The name of `node` while insertion `at` (an index) is shown.
  name(node, at) {
    let name = String(this.keys[node]);
    for (const [from, given] of this.named.get(node) || []) {
      if (from <= at) name = given;
    }
    return name;
  }
}
