<div class="recap">
<div class="recap_title"><!--RECAP_SUBJECT_START-->[%SUBJECT]<!--RECAP_SUBJECT_END--></div>
<div class="recap_text"><!--RECAP_TEXT_START-->[%RECAP]<!--RECAP_TEXT_END--></div>
</div>
