// Imports a package by name, which needs a module loader.
import { one } from 'lib';

console.log(one());
