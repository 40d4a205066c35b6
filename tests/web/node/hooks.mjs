// The page's modules in Node.js, with the program that the page's build made in place of the
// module that the page's own build joins in by its name, agepoll.js.
export async function resolve(specifier, context, next) {
  if (specifier === './agepoll.js' && context.parentURL?.endsWith('/web/program.js')) {
    return { url: process.env.AGEPOLL_PROGRAM_URL, shortCircuit: true };
  }
  return next(specifier, context);
}
