<div class="section">
[%CONTENT]
</div>
