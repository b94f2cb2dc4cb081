<table class="rts_columns"><tr><td class="rts_half">[%BOX1]</td><td class="rts_half">[%BOX2]</td></tr></table>
