// Exports by a list, which the bundler does not read.
const four = 4;

export { four };
