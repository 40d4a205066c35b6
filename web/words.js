// The page's words for numbers and moments: a count with its noun, a degree as a mean gives it,
// and a moment as a teacher reads it, on this computer's clock.
export const plural = (count, one, many) => `${count} ${count === 1 ? one : many}`;

export const decimals = (v) => String(Number(v.toFixed(3))); // at most three

const months = 'Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec'.split(' ');
const two = (n) => String(n).padStart(2, '0');

// 24 Dec 2026, 10:19:22
export function when(ms) {
  const d = new Date(ms);
  return (
    `${d.getDate()} ${months[d.getMonth()]} ${d.getFullYear()}, ` +
    `${two(d.getHours())}:${two(d.getMinutes())}:${two(d.getSeconds())}`
  );
}
