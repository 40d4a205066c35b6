// Items grouped by a key: each group with all of its items, in the order met.
export function grouped(all, key) {
  const groups = new Map();
  for (const item of all) {
    const k = key(item);
    if (groups.has(k)) groups.get(k).push(item);
    else groups.set(k, [item]);
  }
  return [...groups.values()];
}
