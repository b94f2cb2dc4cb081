<div class="roster_block" title="[%TITLE]">[%TITLE_UPPER]</div>
