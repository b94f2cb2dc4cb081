<table class="rts_columns"><tr><th class="rts_half">[%SL1_TITLE]</th><th class="rts_half">[%SL2_TITLE]</th></tr></table>
