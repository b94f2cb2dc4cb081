<div class="recap">
<div class="recap_title">[%RECAP_TITLE]</div>
<div class="recap_text">[%RECAP_TEXT]</div>
</div>
