// The engine worked on, deleted in another tab of the same browser: said
// above the tabs of whatever page is shown, in the table's words, with the
// engine now worked on (the one changed last, opened here if the start did
// not open it already), and this tab's copy offered as a new engine of its
// own, with what was typed into it last: the delete stands either way.
import * as current from './current.js';

export function goneView(ctx) {
  const { say } = ctx;
  const notice = document.getElementById('engines-gone');
  const text = notice.querySelector('#engines-gone-text');
  const [keep, close] = notice.querySelectorAll('button');

  current.onGone(async ({ name, copy, moved }) => {
    if (!moved) {
      const next = (await ctx.all()).find((e) => e.id !== copy.id)
        ?? { ...ctx.blank(say('firstName')), id: current.newId() };
      await ctx.openEngine(next, 'opened');
    }
    text.textContent = say('goneElsewhere', { name, other: current.current()?.name ?? '' });
    keep.hidden = !copy;
    keep.onclick = async () => {
      notice.hidden = true;
      await ctx.openEngine({ ...copy, id: current.newId(), changed: new Date().toISOString() }, 'added');
    };
    close.onclick = () => {
      notice.hidden = true;
    };
    notice.hidden = false;
    // Out of the field being typed in, so that the next key goes to no other engine.
    notice.focus();
    ctx.page.announce([{ text: text.textContent }]);
  });
}
