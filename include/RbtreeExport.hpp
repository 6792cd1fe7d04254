// RBTREE_EXPORT marks what librbtree.so offers its users: the classes, the
// rule checker and the insertion cursors. The shared library hides every
// other symbol, so that nothing else becomes part of its interface.
#ifndef RBTREE_RBTREEEXPORT_HPP
#define RBTREE_RBTREEEXPORT_HPP

#if defined(__GNUC__)
#define RBTREE_EXPORT __attribute__((visibility("default")))
#else
#define RBTREE_EXPORT
#endif

#endif
